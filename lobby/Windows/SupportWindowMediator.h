#pragma once
// The support notice's OK button closes it.
#include "core/Views/Mediator.h"
#include "lobby/Windows/SupportWindow.h"

namespace Tidewell::Meta {

class SupportWindowMediator : public Mediator<SupportWindow, SupportWindowMediator> {
public:
    void OnOkButtonClicked();

protected:
    void OnRegister() override;

private:
};

}  // namespace Tidewell::Meta
