#pragma once
// Joining two spaces into one.  The first space picked is the base: it
// stays, keeps its name and takes what the other brings; the other is
// absorbed and removed.  Two spaces of one floor whose outlines share one
// run of vertices are joined by Espacio::unir (their outlines merged);
// spaces of two floors, or of one floor whose outlines cannot merge when
// the user asks for it, are joined virtually: the base keeps its outline
// and takes the joint area and volume as fixed values, the other space's
// walls (with their windows) and the partitions that named it, and the
// walls between the two go.  A join cannot be undone.
//
// The join asks nothing: the window asks its confirmation, and the
// question preguntaVirtual gives, before it calls unir.
#include <string>
#include <vector>

#include "editing/Resultado.h"

class Espacio;

namespace ordenes {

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
  // one; a third pick is refused (kMasDeDosEspacios) and changes nothing.
  Resultado elegir(const std::string& espacio);
  const std::vector<std::string>& elegidos() const { return elegidos_; }
  // The first pick (empty without picks).
  std::string base() const { return elegidos_.empty() ? std::string() : elegidos_.front(); }
  void vaciar() { elegidos_.clear(); }

  // Refused with fewer than two picks (kMenosDeDosEspacios), before the
  // confirmation is asked.
  Resultado comprobar() const;
  // After the confirmation: the question whether to join virtually two
  // spaces of one floor whose outlines cannot merge; empty when they merge,
  // or when they stand on two floors (joined virtually without a question).
  std::string preguntaVirtual() const;

  enum class Hecha {
    Ninguna,    // refused, or declined: nothing joined
    Unidos,     // joined on one floor, the outlines merged
    Virtual,    // joined virtually
  };
  // The join: refused (nothing changed) when a space is missing or placed
  // by an origin or azimuth of its own; geometric when the outlines merge;
  // otherwise virtual when `virtualmente` (the answer to preguntaVirtual;
  // spaces of two floors join virtually in any case), else nothing.  Marks
  // the change whatever it does: the user confirmed a join.  The absorbed
  // space leaves the picks.
  Resultado unir(bool virtualmente, Hecha* hecha = nullptr);

  // The two halves of the virtual join.
  void unirVirtualmente();
  void moverCerramientos();

 private:
  Espacio* espacio(const std::string& nombre) const;
  std::vector<std::string> elegidos_;
};

}  // namespace ordenes
