#pragma once
// The report copy window: copies the project's PDF report and its
// verification-code file from the documents folder to a folder the user
// chooses (a removable disc, for instance).  The report is copied only
// while it still matches the code written with it, so an edited report
// never leaves with a code that passes.
#include <QDialog>

#include <string>

class QLabel;
class QPushButton;

class TforVentanaCopiar : public QDialog {
  Q_OBJECT
 public:
  // The project's name; the chosen folder starts at the documents folder.
  TforVentanaCopiar(QWidget* propietario, const std::string& nombre);
  explicit TforVentanaCopiar(QWidget* propietario);

  // Copies the report and its code file; says what went wrong.  True when
  // both were copied.
  bool btnEmpezarClick();
  void btnCancelarClick();
  // Asks for the target folder (the folder-dialog seam) and shows it.
  void DirectoryListBox1Change();

  // The folder chosen (empty: none).
  void ponRuta(const std::string& ruta);
  std::string dameRuta() const;

  QLabel* lbRuta = nullptr;
  QPushButton* DirectoryListBox1 = nullptr;
  QPushButton* btnEmpezar = nullptr;
  QPushButton* btnCancelar = nullptr;

  static constexpr const char* kSinRuta =
      "Debe elegir un lugar para guardar los archivos administrativos";
  static constexpr const char* kSinInforme =
      "No se encontró el informe PDF. Debe generarlo antes de continuar.";
  static constexpr const char* kInformeCambiado =
      "El informe PDF no corresponde a su código de verificación. Debe generarlo de nuevo "
      "antes de continuar";
  static constexpr const char* kNoCopiado = "No se ha podido copiar el fichero ";

 private:
  void construir();

  std::string nombre_;
  std::string documentos_;
};
