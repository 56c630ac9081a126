// The description tables written from the rows the model's own objects fill:
// a building of two floors with exterior, ground-contact and interior walls
// and windows with an overhang and louvres, read back from a real file.
#include <string>
#include <vector>

#include "library/Hueco.h"
#include "library/bdHuecos.h"
#include "model/envelope/ParedContactoTerreno.h"
#include "model/envelope/ParedExterior.h"
#include "model/envelope/ParedInterior.h"
#include "model/openings/Ventana.h"
#include "report/DocumentoPDF.h"
#include "tests/model/MurosPrueba.h"
#include "tests/report/InstalacionInforme.h"

namespace {

using Fila = std::vector<std::string>;

class DescripcionModelo : public pruebas::MurosPrueba {
 protected:
  void SetUp() override {
    MurosPrueba::SetUp();
    auto* h = new Hueco("H1");
    h->ponAtributoTexto("Acristalamiento", "Doble");
    h->ponAtributoTexto("Marco", "PVC");
    bdHuecos::dameInstancia(bdLibreria::kPrograma)->anadirHijo(h);
    // Floor P1 (space S1 of the fixture) and floor P2 with space S2.
    auto* p2 = new Planta("P2");
    edificio->anadirHijo(p2);
    auto* s2 = new Espacio("S2_con_un_nombre_muy_largo_que_no_cabe_en_la_columna");
    p2->anadirHijo(s2);
    s2->ponAtributoTexto("Altura", "2.7");
    auto* fachada = muro<ParedExterior>("S1_PE001");
    fachada->ponAtributoTexto("Construcción", "Muro1");
    puntos(fachada, {{0, 0, 0}, {5, 0, 0}, {5, 0, 3}, {0, 0, 3}});
    auto* suelo = muro<ParedContactoTerreno>("S1_Solera");
    puntos(suelo, {{0, 0, 0}, {0, 4, 0}, {5, 4, 0}, {5, 0, 0}});
    auto* tabique = muro<ParedInterior>("S1_PI001");
    puntos(tabique, {{5, 0, 0}, {5, 4, 0}, {5, 4, 3}, {5, 0, 3}});
    for (auto [n, voladizo, lama] : {std::tuple{"V1", "0.8", "Horizontal"}, std::tuple{"V2", "0", "Ninguno"}}) {
      auto* v = new Ventana(n);
      fachada->anadirHijo(v);
      for (auto [a, x] : {std::pair{"X", "1"}, {"Y", "0.9"}, {"Anchura", "1.2"}, {"Altura", "1.0"}, {"Hueco", "H1"},
                          {"longOD", voladizo}, {"Tipo lama", lama}})
        v->ponAtributoTexto(a, x);
    }
  }
  void TearDown() override {
    if (auto* l = bdHuecos::existente(bdLibreria::kPrograma)) l->destruirInstancia();
    MurosPrueba::TearDown();
  }

  static float real(ObjetoBase* o, const char* a) {
    float v = 0;
    o->dameAtributoReal(a, v);
    return v;
  }

  // The building description in the report's order, from the model.
  void describir(DocumentoPDF& d) {
    std::vector<ObjetoBase*> espacios, muros, ventanas;
    for (int p = 0; p < edificio->dameNumeroHijos(); ++p)
      for (int e = 0; e < edificio->dameHijo(p)->dameNumeroHijos(); ++e)
        espacios.push_back(edificio->dameHijo(p)->dameHijo(e));
    for (ObjetoBase* e : espacios)
      for (int i = 0; i < e->dameNumeroHijos(); ++i) muros.push_back(e->dameHijo(i));
    for (ObjetoBase* m : muros)
      for (int i = 0; i < m->dameNumeroHijos(); ++i)
        if (m->dameHijo(i)->dameTipo() == Ventana::TIPO) ventanas.push_back(m->dameHijo(i));
    auto fila = [](ObjetoBase* o) {
      Fila f;
      o->rellenarFilaResumen(f);
      return f;
    };
    d.escribirTituloDescripcion();
    for (ObjetoBase* e : espacios) d.escribirEspacios(fila(e));
    const std::pair<std::uint8_t, void (DocumentoPDF::*)(const Fila&)> tipos[] = {
        {ParedExterior::TIPO, &DocumentoPDF::escribirCerramientosExteriores},
        {ParedContactoTerreno::TIPO, &DocumentoPDF::escribirCerramientosTerreno},
        {ParedInterior::TIPO, &DocumentoPDF::escribirCerramientosInteriores}};
    for (auto [tipo, escribir] : tipos) {
      if (tipo == ParedExterior::TIPO) d.escribirTituloCerramientosExteriores();
      if (tipo == ParedContactoTerreno::TIPO) d.escribirTituloCerramientosTerreno();
      if (tipo == ParedInterior::TIPO) d.escribirTituloCerramientosInteriores();
      for (ObjetoBase* m : muros)
        if (m->dameTipo() == tipo) (d.*escribir)(fila(m));
    }
    for (std::size_t i = 0; i < ventanas.size(); ++i) {
      if (i == 0) d.escribirTituloHuecos();
      d.escribirHuecos(fila(ventanas[i]));
    }
    bool titulo = false;
    for (ObjetoBase* v : ventanas) {
      if (real(v, "longLD") <= 0 && real(v, "longOD") <= 0 && real(v, "longRD") <= 0 && real(v, "Retranqueo") <= 0)
        continue;
      if (!titulo) d.escribirTituloObstaculos();
      titulo = true;
      Fila f;
      static_cast<Ventana*>(v)->escribirFilaInforme(f);
      d.escribirObstaculos(f);
    }
    titulo = false;
    for (ObjetoBase* v : ventanas) {
      Fila f;
      static_cast<Ventana*>(v)->escribirFilaLamas(f);
      if (f.empty()) continue;
      if (!titulo) d.escribirTituloLamas();
      titulo = true;
      d.escribirLamas(f);
    }
  }
};

TEST_F(DescripcionModelo, TheModelsRowsReadBack) {
  const std::string ruta = tmp.fichero("descripcion.pdf");
  {
    DocumentoPDF d;
    d.ponReloj(pruebas::relojFijo());
    ASSERT_TRUE(d.abrir(ruta));
    d.escribirPortada({"Casa", "Demanda"});
    d.nuevaPagina();
    describir(d);
    d.finPagina();
    ASSERT_TRUE(d.cerrar());
  }
  const std::string texto = pruebas::textoPDF(ruta);
  for (const char* t : {"1.1. Espacios", "1.2. Cerramientos exteriores", "1.3. Cerramientos en contacto con el terreno",
                        "1.4. Cerramientos interiores", "1.5. Huecos", "1.5.1 Obstáculos de fachada", "1.5.2 Lamas",
                        "S1_PE001", "S1_Solera", "S1_PI001", "Muro1", "Doble", "PVC", "Horizontal", "0.80"})
    EXPECT_NE(texto.find(t), std::string::npos) << t;
  // The long space name is cut to its column.
  EXPECT_NE(texto.find("S2_con_un_nombre"), std::string::npos);
  EXPECT_EQ(texto.find("no_cabe_en_la_columna"), std::string::npos);
  // Only the window with an overhang has an obstacle row; only V1 has louvres.
  const auto obstaculos = texto.find("Obstáculos de fachada");
  const auto lamas = texto.find("1.5.2 Lamas");
  EXPECT_NE(texto.find("V1", obstaculos), std::string::npos);
  EXPECT_NE(texto.find("V1", lamas), std::string::npos);
  EXPECT_EQ(texto.find("V2", obstaculos), std::string::npos);
}

} // namespace
