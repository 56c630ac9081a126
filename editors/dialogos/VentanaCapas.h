#pragma once
// The layer choice of a DXF plan ("Capas"): every layer of the drawing
// listed, checked unless it is shown hidden; "Aceptar" takes the unchecked
// ones out of the list, so that only the checked layers are drawn.  Escape
// leaves the list as it was and the dialog rejected.
#include <string>
#include <vector>

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

// For each unchecked entry, in order, the first name equal to it leaves
// the list.
void quitarCapasNoMarcadas(std::vector<std::string>& capas, const std::vector<std::string>& entradas,
                           const std::vector<bool>& marcadas);

class TforVentanaCapas : public QDialog {
 public:
  // The list is the caller's (not owned); `marcadas`, when given, says which
  // of its layers start checked.
  TforVentanaCapas(QWidget* propietario, std::vector<std::string>& capas,
                   const std::vector<bool>* marcadas = nullptr);

  QLabel* Label1;
  QListWidget* checkcapas;
  QPushButton* Button1;

  void Button1Click();

 private:
  std::vector<std::string>& capas_;
};

// The DXF reader's layer choice through the form, shown modally
// (LeerDXF::instalarElegirCapas takes it): false when it was given up.
bool elegirCapasDXF(std::vector<std::string>& capas);
