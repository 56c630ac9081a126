#pragma once
// Joining two spaces into one.  The first space picked is the base: it
// stays, keeps its name and takes what the other brings; the other is
// absorbed and removed.  Two spaces of one floor are joined by
// Espacio::unir (their outlines merged at their common vertices); spaces of
// two floors, or of one floor whose outlines cannot merge when the user
// asks for it, are joined virtually: the base keeps its outline and takes
// the joint area and volume as fixed values, the other space's walls (with
// their windows) and the partitions that named it, and the walls between
// the two go.  A join cannot be undone.
//
// UnionEspacios is the join without the window; TforVentanaUnionEspacios
// the window of the 3D editor's join command (modeless, on top, one for the
// run): the building's tree, the plan of the space selected, the two picks.
#include <string>
#include <vector>

#include <QDialog>

class Espacio;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QTreeWidget;
class QTreeWidgetItem;

inline constexpr const char* kMasDeDosEspacios = "No se pueden unir más de dos espacios en la misma operación";
inline constexpr const char* kMenosDeDosEspacios = "No se pueden unir menos de dos espacios";
inline constexpr const char* kConfirmarUnion =
    "Está a punto de unir espacios. ¿Desea continuar? No podrá deshacer esta operación";
// The walls of a space placed by an origin or azimuth of its own would move
// wrongly into the other's frame.
inline constexpr const char* kEspacioDesplazado =
    "No se pueden unir espacios colocados con un origen o un azimut propios";

class UnionEspacios {
 public:
  // Picks the space of that name, or takes it out of the picks when it is
  // one; a third pick is refused with its message (false).
  bool elegir(const std::string& espacio);
  const std::vector<std::string>& elegidos() const { return elegidos_; }
  // The first pick (empty without picks).
  std::string base() const { return elegidos_.empty() ? std::string() : elegidos_.front(); }
  void vaciar() { elegidos_.clear(); }

  enum class Resultado {
    Pocos,       // fewer than two picks: the message, nothing done
    Rechazado,   // the confirmation answered No, or spaces that cannot join
    Unidos,      // joined on one floor
    Declinado,   // the geometric join was declined
    Virtual,     // joined virtually
  };
  // The join of "Aceptar": the picks checked, the confirmation asked, then
  // the geometric or the virtual join.  Every outcome after the question
  // marks the project changed.
  Resultado unir();

  // The geometric join when both spaces stand on one floor: Unidos or
  // Declinado when Espacio::unir joined or declined; Virtual when it asks
  // for the virtual join or the spaces stand on two floors.
  Resultado intentarUnion();
  // The two halves of the virtual join.
  void unirVirtualmente();
  void moverCerramientos();

 private:
  Espacio* espacio(const std::string& nombre) const;
  std::vector<std::string> elegidos_;
};

class TforVentanaUnionEspacios : public QDialog {
 public:
  explicit TforVentanaUnionEspacios(QWidget* propietario = nullptr);

  QTreeWidget* tvGeometria;
  QLineEdit* edtEBase;
  QListWidget* Lista;
  QPushButton* btnAceptar;
  QPushButton* btnCancelar;
  QScrollArea* scrol;
  QLabel* foto;

  // The building, its floors and their spaces; the picks emptied.
  void rellenarArbol();
  // A space's node: picked or un-picked (other nodes do nothing).
  void tvGeometriaDblClick(QTreeWidgetItem* nodo);
  // A space's node: its plan drawn, the space highlighted in the 3D view.
  void tvGeometriaChange(QTreeWidgetItem* nodo);
  void btnAceptarClick();

  UnionEspacios& uniones() { return uniones_; }

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void mostrarElegidos();
  UnionEspacios uniones_;
};
