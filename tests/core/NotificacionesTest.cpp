// The model's change notices: the scene hears each one as its own operation,
// before the listeners; a listener taken out while a notice is given hears
// no more of it.
#include "core/Notificaciones.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ObjetoBase.h"
#include "platform/Escena3D.h"

namespace {

using notificaciones::Notificacion;
using notificaciones::Suceso;

TEST(Notificaciones, LaEscenaOyeCadaSucesoComoSuOperacion) {
  plataforma::Escena3DGrabada escena;
  ObjetoBase muro("E1");
  const notificaciones::Contorno contorno{3, {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}}, {"P1", "S1", "E1"}};
  const plataforma::EtiquetasEscena etiquetas{"P1", "S1", "E2"};
  struct Caso {
    Notificacion notificacion;
    const char* operacion;  // "": the scene is told nothing
  };
  for (const Caso& c : {Caso{{Suceso::Anadido, 7, muro, &contorno}, "anadir 7 3 3"},
                        Caso{{Suceso::Cambiado, 7, muro, &contorno}, "actualizar 7 3 3"},
                        Caso{{Suceso::Cambiado, 7, muro}, "datos 7"},
                        Caso{{Suceso::Renombrado, 7, muro, nullptr, &etiquetas}, "renombrar 7 E2"},
                        Caso{{Suceso::Renombrado, 7, muro}, ""},  // not drawn yet
                        Caso{{Suceso::Eliminado, 7, muro}, "eliminar 7"}}) {
    SCOPED_TRACE(c.operacion);
    escena.olvidar();
    notificaciones::notificar(c.notificacion);
    EXPECT_EQ(escena.operaciones(), *c.operacion ? std::vector<std::string>{c.operacion} : std::vector<std::string>{});
  }
}

TEST(Notificaciones, RetenidasLlegaCadaContornoUnaVezAlFinal) {
  plataforma::Escena3DGrabada escena;
  ObjetoBase muro("E1");
  const notificaciones::Contorno tres{3, {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}}, {"P1", "S1", "E1"}};
  const notificaciones::Contorno cuatro{3, {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}}, {"P1", "S1", "E1"}};
  const notificaciones::Contorno otroNombre{3, tres.puntos, {"P1", "S1", "E9"}};
  const plataforma::EtiquetasEscena etiquetas{"P1", "S1", "E2"};
  struct Oido : notificaciones::Oyente {
    void notificar(const Notificacion& n) override { codigos.push_back(n.codigo); }
    void soltadas() override { sueltas.push_back(notificaciones::reteniendo()); }
    std::vector<int> codigos;
    std::vector<bool> sueltas;
  } oyente;
  notificaciones::escuchar(oyente);
  EXPECT_FALSE(notificaciones::reteniendo());
  {
    notificaciones::Retener fuera;
    EXPECT_TRUE(notificaciones::reteniendo());
    notificaciones::anadido(muro, 1, tres);
    notificaciones::anadido(muro, 2, tres);
    {
      notificaciones::Retener dentro;
      notificaciones::cambiado(muro, 1, cuatro);  // into the add
      notificaciones::cambiado(muro, 2, otroNombre);  // other labels: a notice of its own
      notificaciones::cambiado(muro, 2, cuatro);
    }
    EXPECT_TRUE(escena.operaciones().empty()) << "held until the outermost ends";
    notificaciones::renombrado(muro, 1, &etiquetas);
    notificaciones::cambiado(muro, 1, tres);  // after the rename: in order
    notificaciones::eliminado(muro, 2);
    notificaciones::anadido(muro, 2, tres);
    EXPECT_EQ(oyente.codigos, (std::vector<int>{1, 2, 1, 2, 2, 1, 1, 2, 2})) << "listeners hear at once";
    EXPECT_TRUE(oyente.sueltas.empty()) << "the inner end lets nothing go";
  }
  // Let go once, after the scene has had them and no longer held.
  EXPECT_EQ(oyente.sueltas, std::vector<bool>{false});
  notificaciones::dejarDeEscuchar(oyente);
  EXPECT_EQ(escena.operaciones(),
            (std::vector<std::string>{"anadir 1 3 4", "anadir 2 3 3", "actualizar 2 3 3", "actualizar 2 3 4", "renombrar 1 E2",
                                      "actualizar 1 3 3", "eliminar 2", "anadir 2 3 3"}));
  EXPECT_EQ(escena.poligonos().at(2).etiquetas.elemento, "E1");
  // Nothing held: each notice at once.
  notificaciones::cambiado(muro, 1, cuatro);
  EXPECT_EQ(escena.operaciones().back(), "actualizar 1 3 4");
}

// Hears a notice, and on it stops another listener (or itself) listening.
struct Oyente : notificaciones::Oyente {
  void notificar(const Notificacion& n) override {
    oidas.push_back(n.codigo);
    if (quitar) notificaciones::dejarDeEscuchar(*quitar);
  }
  std::vector<int> oidas;
  notificaciones::Oyente* quitar = nullptr;
};

TEST(Notificaciones, QuienDejaDeEscucharNoOyeMas) {
  plataforma::Escena3DGrabada escena;
  ObjetoBase planta("P1");
  Oyente primero, segundo;
  notificaciones::escuchar(primero);
  notificaciones::escuchar(segundo);
  notificaciones::escuchar(primero);  // once is enough
  primero.quitar = &segundo;
  notificaciones::eliminado(planta, 1);
  // The scene first, then the listeners in order; the second was taken out
  // before its turn.
  EXPECT_EQ(escena.operaciones(), std::vector<std::string>{"eliminar 1"});
  EXPECT_EQ(primero.oidas, std::vector<int>{1});
  EXPECT_TRUE(segundo.oidas.empty());
  primero.quitar = &primero;
  notificaciones::eliminado(planta, 2);
  notificaciones::eliminado(planta, 3);
  EXPECT_EQ(primero.oidas, (std::vector<int>{1, 2}));
  EXPECT_EQ(escena.operaciones().size(), 3u);
}

}  // namespace
