#pragma once
// The report's picture list: pictures of charts that the user collects from
// the result forms, shown two at a time (slots A and B) and written into the
// reports as their last section.  One instance lives for the whole run.
//
// TforVentanaImagen shows one picture by itself.
#include <QDialog>
#include <QImage>
#include <QString>
#include <QWidget>
#include <utility>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QMenu;

class TforVentanaImagen : public QDialog {
 public:
  explicit TforVentanaImagen(QWidget* owner);
  // The picture stretched to the window, the caption as its title; shown
  // without waiting.
  void mostrarImagen(const QImage& imagen, const QString& titulo);
  QLabel* Imagen;
};

class TforVentanaVisualizarFotos : public QWidget {
 public:
  // Icon indexes of the nodes: the root, and the markers of slots A and B.
  static constexpr int kIconoRaiz = 0;
  static constexpr int kIconoA = 1;
  static constexpr int kIconoB = 2;
  static constexpr int kRolIcono = Qt::UserRole + 1;
  static constexpr int kRolImagen = Qt::UserRole + 2;

  explicit TforVentanaVisualizarFotos(QWidget* parent = nullptr);

  // Appends a picture with its caption; the window is not brought up.
  void anadirImagen(const QImage& imagen, const QString& titulo);
  // The pictures in list order, with their captions.
  std::vector<std::pair<QString, QImage>> imagenes() const;

  void ArbolClick();
  void btnAClick();
  void btnBClick();
  void GuardarImagen1Click();
  void VisualizarenVentana1Click();
  // Opening the context menu on one of the two picture boxes.
  void Imagen1ContextPopup(QLabel* caja);

  bool slotAActivo() const { return slotA_; }
  const QString& dameTituloA() const { return tituloA; }
  const QString& dameTituloB() const { return tituloB; }
  static int icono(const QTreeWidgetItem* nodo);

  QPushButton* btnA;
  QPushButton* btnB;
  QTreeWidget* Arbol;
  QLabel* Imagen1;
  QLabel* Imagen2;
  QMenu* PopupMenu1;

 private:
  static void ponIcono(QTreeWidgetItem* nodo, int indice);
  QLabel* imagenPopup = nullptr;
  QString tituloA, tituloB, tituloPopup;
  bool slotA_ = true;
};
