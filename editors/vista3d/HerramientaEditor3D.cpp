#include "editors/vista3d/HerramientaEditor3D.h"

#include "core/Error.h"
#include "core/Idioma.h"

void HerramientaEditor3D::avisarVertices(int n) {
  if (n < 29 || Idioma::dameInstancia()->dameIdioma() == Idioma::kChileno) return;
  Error::dameInstancia()->mostrarError(n == 29 ? 52 : 53);
}
