#pragma once

#include "kit/qt/dialog_services.h"

// The About box: the program's name, its version and two baseballs.
class AboutDialog final : public ModalDialog {
public:
    explicit AboutDialog(QWidget* owner);
};
