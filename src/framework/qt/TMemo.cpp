#include "Native.h"

#include "framework/TMemo.h"

TMemo::TMemo(TForm& form, const std::string& name, TRect bounds, LineStore initialLines)
    : TControl(form, bounds, StoreRole, {},
               new Native(form, new QWidget(ClientOf(form)), name, bounds)),
      Lines(std::move(initialLines))
{
    // Its one widget shows nothing, holding its place and its tab stop, as every edit
    // box is one.
    WidgetOf(*this)->setFocusPolicy(Qt::StrongFocus);
}
