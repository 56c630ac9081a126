/*
 * Checks that calls made through the global escena3D() reach whichever scene is installed. An
 * Escena3DGrabada installs itself when constructed and puts the previous scene back when
 * destroyed, so its scope decides which calls it records.
 */
#include "platform/Escena3D.h"

#include <gtest/gtest.h>

namespace {

using plataforma::Escena3DGrabada;

TEST(Escena3D, SinEscenaInstaladaNoSeDibujaNada) {
  // Nothing installed: every operation is accepted and does nothing.
  plataforma::escena3D().anadirPoligono(1, 2, {{0, 0, 0}}, {"P", "E", "E"});
  plataforma::escena3D().eliminarPoligono(1);
  EXPECT_EQ(plataforma::instalarEscena3D(nullptr), nullptr);
}

TEST(Escena3D, GrabadaGuardaLoQueSeMuestra) {
  Escena3DGrabada escena;
  auto& e = plataforma::escena3D();
  // The reference must be taken after the recorder exists, or it would name the scene in place
  // before it.
  EXPECT_EQ(&e, &escena);
  e.anadirPoligono(7, 2, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {"P1", "E1", "E1"});
  e.actualizarPoligono(7, 2, {{0, 0, 1}, {2, 0, 1}, {2, 2, 1}}, {"P1", "E1", "E1"});
  e.renombrarPoligono(7, {"P1", "Sala", "Sala"});
  e.marcarPoligono(7);
  e.anadirMarcadores(7, {{0, 0, 1}});
  ASSERT_TRUE(escena.muestra(7));
  // Point 1 was added as {1, 0, 0}, so {2, 0, 1} proves the update replaced it.
  EXPECT_EQ(escena.poligonos().at(7).puntos[1], (plataforma::PuntoEscena{2, 0, 1}));
  EXPECT_EQ(escena.poligonos().at(7).etiquetas.elemento, "Sala");
  EXPECT_EQ(escena.marcado(), 7);
  e.eliminarMarcadores(7);
  e.eliminarPoligono(7);
  e.eliminarPoligono(99);  // not shown: nothing happens
  EXPECT_FALSE(escena.muestra(7));
  EXPECT_TRUE(escena.marcadores().empty());
  // The log keeps calls without effect too, such as "eliminar 99"; "anadir 7 2 3" ends with the
  // count of points.
  EXPECT_EQ(escena.operaciones(),
            (std::vector<std::string>{"anadir 7 2 3", "actualizar 7 2 3", "renombrar 7 Sala",
                                      "marcar 7", "marcadores 7 1", "sin marcadores 7",
                                      "eliminar 7", "eliminar 99"}));
}

TEST(Escena3D, LaGrabadaDevuelveLaAnteriorAlTerminar) {
  Escena3DGrabada fuera;
  {
    Escena3DGrabada dentro;
    plataforma::escena3D().eliminarPoligono(3);
    EXPECT_EQ(dentro.operaciones().size(), 1u);
  }
  plataforma::escena3D().eliminarPoligono(4);
  // "eliminar 3" is absent because the inner recorder took it alone.
  EXPECT_EQ(fuera.operaciones(), std::vector<std::string>{"eliminar 4"});
}

}  // namespace
