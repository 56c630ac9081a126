// The model's change notices as the scene hears them: a change of what is
// shown of an element is one notice; an element that leaves the building
// leaves the scene once.
#include "tests/model/MurosPrueba.h"

#include <map>

#include "model/envelope/ParedExterior.h"

namespace {

class AvisosCambio : public pruebas::MurosPrueba {};

TEST_F(AvisosCambio, CambiarLaConstruccionDeUnMuroEsUnAviso) {
  auto* m = muro<ParedExterior>("E1");
  escena.olvidar();
  m->ponAtributoTexto("Construcción", "Muro1");
  EXPECT_EQ(escena.operaciones(), std::vector<std::string>{"datos " + std::to_string(m->dameCodigoUnico())});
  // The same construction again changes nothing.
  m->ponAtributoTexto("Construcción", "Muro1");
  EXPECT_EQ(escena.operaciones().size(), 1u);
  // The typed setter is the same change.
  m->ponConstruccion("Muro2");
  EXPECT_EQ(m->dameConstruccion(), "Muro2");
  EXPECT_EQ(escena.operaciones().size(), 2u);
  EXPECT_EQ(escena.operaciones().back(), "datos " + std::to_string(m->dameCodigoUnico()));
  m->ponConstruccion("Muro2");
  EXPECT_EQ(escena.operaciones().size(), 2u);
}

}  // namespace
