#pragma once
// The layer choice of a DXF plan read for the 3D view ("Capas"): every
// layer of the drawing listed checked; "Aceptar" takes the unchecked ones
// out of the reader's list, so that only the checked layers are drawn.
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
  // The list is the reader's (not owned).
  TforVentanaCapas(QWidget* propietario, std::vector<std::string>& capas);

  QLabel* Label1;
  QListWidget* checkcapas;
  QPushButton* Button1;

  void Button1Click();

 private:
  std::vector<std::string>& capas_;
};

// The DXF reader's layer choice through the form, shown modally
// (LeerDXF::instalarElegirCapas takes it).
void elegirCapasDXF(std::vector<std::string>& capas);
