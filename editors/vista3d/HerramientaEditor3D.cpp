#include "editors/vista3d/HerramientaEditor3D.h"

#include "core/Error.h"
#include "core/Idioma.h"
#include "editors/vista3d/Editor3D.h"

Vedificio* HerramientaEditor3D::escena() const {
  return editor_.edificio3D();
}

ElementoEnMarcadores& HerramientaEditor3D::enCurso() {
  return editor_.enCurso();
}

void HerramientaEditor3D::avisarVertices(int n) {
  if (n < 29 || Idioma::dameInstancia()->dameIdioma() == Idioma::kChileno) return;
  Error::dameInstancia()->mostrarError(n == 29 ? 52 : 53);
}
