#include "Native.h"

#include "framework/TMemo.h"

TMemo::TMemo(TForm& form, const std::string& name, TRect bounds, LineStore initialLines)
    : TControl(std::make_unique<Native>(form, new MemoWidget(ClientOf(form)), name, bounds)),
      Lines(std::move(initialLines))
{
    WidgetOf(*this)->setFocusPolicy(Qt::StrongFocus); // a tab stop, as every edit box is
}
