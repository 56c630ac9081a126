#include "library/bdLibreria.h"

#include "library/GestorBD.h"
#include "library/Material.h"
#include "tests/library/Instalacion.h"

namespace {

using pruebas::InstalacionLibreria;

class bdLibreriaTest : public InstalacionLibreria {
 protected:
  static ObjetoBase* nuevo(bdLibreria& lista, const std::string& n, float lambda) {
    ObjetoBase* m = lista.dameItem(lista.crearHijoNombre(n, Material::TIPO, false));
    m->ponAtributoReal("Conductividad", lambda);
    return m;
  }
  static float lambda(bdLibreria& lista, const std::string& n) {
    float v = 0;
    lista.dameItem(n)->dameAtributoReal("Conductividad", v);
    return v;
  }
  static std::vector<std::string> nombres(bdLibreria& lista) {
    std::vector<std::string> n;
    lista.dameNombresHijos(n);
    return n;
  }
};

TEST_F(bdLibreriaTest, AnadirFaltantesSoloAnadeLoQueFaltaYCopiarRenombra) {
  bdMateriales origen("o", bdLibreria::kEstandar), destino("d", bdLibreria::kUsuario);
  nuevo(origen, "A", 0.1f);
  nuevo(origen, "B", 0.2f);
  nuevo(destino, "B", 0.9f);
  destino.anadirFaltantes(&origen);
  EXPECT_EQ(nombres(destino), (std::vector<std::string>{"B", "A"}));
  EXPECT_FLOAT_EQ(lambda(destino, "A"), 0.1f);
  EXPECT_FLOAT_EQ(lambda(destino, "B"), 0.9f);  // kept

  bdMateriales copia("c", bdLibreria::kUsuario);
  copia.copiarAtributosDe(&origen);
  const auto n = nombres(copia);
  ASSERT_EQ(n.size(), 2u);
  EXPECT_NE(n[0], "A");
  EXPECT_EQ(n[0].rfind("A", 0), 0u);  // "A" with a number
  EXPECT_FLOAT_EQ(lambda(copia, n[1]), 0.2f);
}

TEST_F(bdLibreriaTest, QuitarBorraYLasInstanciasSonPorTipo) {
  bdMateriales* estandar = bdMateriales::dameInstancia(bdLibreria::kEstandar);
  EXPECT_EQ(estandar->dameNombre(), "estandar");
  EXPECT_EQ(bdMateriales::dameInstancia("otro", bdLibreria::kEstandar), estandar);
  EXPECT_EQ(bdMateriales::dameInstancia(1), nullptr);
  EXPECT_EQ(bdMateriales::dameInstancia(7), nullptr);
  EXPECT_EQ(bdCerramientos::dameInstancia(bdLibreria::kUsuario)->dameNombre(), "ListaCerUsuario");
  // The project's list is its library database's.
  EXPECT_EQ(bdCerramientos::dameInstancia(bdLibreria::kPrograma), GestorBD::delProyecto().dameCerramientos());

  ObjetoBase* a = nuevo(*estandar, "A", 0.1f);
  nuevo(*estandar, "B", 0.2f);
  estandar->quitarHijo(a);  // deleted (the sanitizer build sees a leak or a double free)
  estandar->quitarHijo(nullptr);
  EXPECT_EQ(nombres(*estandar), (std::vector<std::string>{"B"}));

  estandar->destruirInstancia();
  EXPECT_EQ(bdMateriales::existente(bdLibreria::kEstandar), nullptr);
  // A list deleted outright leaves no entry behind either.
  delete bdMateriales::dameInstancia(bdLibreria::kUsuario);
  EXPECT_EQ(bdMateriales::existente(bdLibreria::kUsuario), nullptr);
  EXPECT_EQ(bdMateriales::dameInstancia(bdLibreria::kEstandar)->dameNumeroHijos(), 0);
}

}  // namespace
