#pragma once
// The editor of the "Puentes térmicos" page: a library thermal bridge's
// name, its two coefficients ("fi", "efe"), its climate zone and its
// picture in the images folder's "Puentes".  Made for each request; the
// bridge's setters keep the ranges, defaults and name rules.
#include <string>
#include <vector>

#include "core/Vista.h"

class PuenteTermico;
class TforGestorBD;

class VistaPuenteTermico : public Vista {
 public:
  // The bridge and the window (neither owned).
  VistaPuenteTermico(PuenteTermico* puente, TforGestorBD* formulario);

  bool aceptar() override;
  // A library bridge cannot be edited; the picture named in the path edit.
  void actualizarFormulario() override;
  int mostrar() override;
  void rellenar() override {}

  // The climate zones a bridge may belong to.
  static const std::vector<std::string>& zonas();
  // The typed name may be the bridge's: not empty and borne by no other
  // bridge of its list (bridges are found by name).  The message
  // otherwise.
  bool comprobarNombre(const std::string& nombre) const;

 private:
  PuenteTermico* puente;
  TforGestorBD* formulario;
};
