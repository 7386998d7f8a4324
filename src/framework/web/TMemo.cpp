/*
 * Creates the memo's page element empty and moves the initial lines into Lines.
 */
#include "../TMemo.h"

#include "Native.h"

TMemo::TMemo(TForm& form, const std::string& name, TRect bounds, LineStore initialLines)
    : TControl(form, bounds, StoreRole, {},
               new Native(form, Dom::Kind::Memo, name, bounds, std::string())),
      Lines(std::move(initialLines))
{
}
