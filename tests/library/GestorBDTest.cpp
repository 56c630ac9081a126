#include "library/GestorBD.h"

#include <sstream>

#include "core/LeerBDL.h"
#include "library/Layers.h"
#include "library/Material.h"
#include "library/PuenteTermico.h"
#include "tests/library/Instalacion.h"

namespace {

using pruebas::InstalacionLibreria;

std::vector<std::string> nombres(bdLibreria* lista) {
  std::vector<std::string> n;
  lista->dameNombresHijos(n);
  return n;
}

class GestorBDTest : public InstalacionLibreria {};

TEST_F(GestorBDTest, UnFicheroLeidoSeEscribeIgualByteAByte) {
  GestorBD bd("Programa", bdLibreria::kEstandar);
  bd.leerFichero(datos("Pequena.bdc"));
  EXPECT_TRUE(errores().empty());
  EXPECT_FALSE(bd.esEstandar());
  EXPECT_EQ(nombres(bd.dameMateriales()),
            (std::vector<std::string>{"Ladrillo perforado", "Camara aire", "EPS", "Mortero"}));
  EXPECT_EQ(nombres(bd.dameCerramientos()), (std::vector<std::string>{"Fachada", "Tabique"}));
  EXPECT_EQ(nombres(bd.damePuentesTermicos()),
            (std::vector<std::string>{"PT pilar", "PT frente forjado"}));

  const std::string escrito = tmp.fichero("escrito.bdc");
  ASSERT_TRUE(plataforma::escribirTexto(escrito, texto([&](std::ostream& f) { bd.escribirBDL(f); })));
  std::string original;
  ASSERT_TRUE(plataforma::leerBytes(datos("Pequena.bdc"), original));
  EXPECT_EQ(tmp.leer("escrito.bdc"), original);
}

}  // namespace
