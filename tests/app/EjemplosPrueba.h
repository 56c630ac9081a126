#pragma once
// The two example buildings of examples/ as models: a two-storey dwelling
// of two rooms a floor and a one-storey office floor of four corner rooms,
// both at Bilbao (zone C1), with their library, windows with overhangs on
// the south front and the standard conditions of their use.
#include <string>
#include <utility>
#include <vector>

#include "library/Acristalamiento.h"
#include "model/project/Defectos.h"
#include "library/Marco.h"
#include "library/bdHuecos.h"
#include "platform/Numeros.h"
#include "tests/app/ProyectoPrueba.h"

namespace pruebas {

struct MaterialEjemplo {
  const char* nombre;
  float espesor, conductividad, densidad, calor, vapor;  // conductividad 0: by its resistance
  float resistencia;
};

struct ConstruccionEjemplo {
  const char* nombre;
  std::vector<std::pair<const char*, const char*>> capas;  // material, thickness, outside first
};

struct VentanaEjemplo {
  const char* x;
  const char* anchura;
  bool voladizo;
};

class EjemplosPrueba : public ProyectoPrueba {
 protected:
  // The localities and the weather of Bilbao are installed.
  void SetUp() override {
    ProyectoPrueba::SetUp();
    for (const char* f : {"Localidades", "LocalChile", "Bilbao.met"}) copiarDatos("Meteorologia", f, "met");
  }

  void biblioteca() {
    const MaterialEjemplo materiales[] = {
        {"Enlucido de yeso", 0.015f, 0.57f, 1150, 1000, 6, 0},
        {"Ladrillo perforado", 0.115f, 0.35f, 900, 1000, 10, 0},
        {"Lana mineral", 0.06f, 0.04f, 40, 1000, 1, 0},
        {"Mortero de cemento", 0.02f, 1.3f, 1900, 1000, 10, 0},
        {"Hormigon armado", 0.25f, 2.3f, 2400, 1000, 80, 0},
        {"XPS", 0.08f, 0.034f, 38, 1000, 100, 0},
        {"Plaqueta ceramica", 0.02f, 1.0f, 2000, 800, 30, 0},
        {"Forjado unidireccional", 0.25f, 1.32f, 1240, 1000, 80, 0},
        {"Camara de aire", 0, 0, 0, 0, 0, 0.18f},
    };
    auto txt = [](float v) { return plataforma::formatoC("%g", static_cast<double>(v)); };
    for (const MaterialEjemplo& m : materiales) {
      auto* mat = new Material(m.nombre);
      mat->ponAtributoTexto("Imagen", "Ladrillo.bmp");
      if (m.conductividad == 0) {
        mat->ponAtributoTexto("Tipologia", Material::kResistencia);
        mat->ponAtributoTexto("Resistencia", txt(m.resistencia));
      } else {
        mat->ponAtributoTexto("Espesor", txt(m.espesor));
        mat->ponAtributoTexto("Conductividad", txt(m.conductividad));
        mat->ponAtributoTexto("Densidad", txt(m.densidad));
        mat->ponAtributoTexto("Calor especifico", txt(m.calor));
        mat->ponAtributoTexto("Vapor P", txt(m.vapor));
      }
      bdMateriales::dameInstancia(bdLibreria::kPrograma)->anadirHijo(mat);
    }
    // The air layer is given by its resistance; the shipped files keep it
    // 5 mm thick.
    const ConstruccionEjemplo construcciones[] = {
        {"Fachada",
         {{"Mortero de cemento", "0.0200"}, {"Ladrillo perforado", "0.1150"}, {"Camara de aire", "0.0050"},
          {"Lana mineral", "0.0600"}, {"Ladrillo perforado", "0.1150"}, {"Enlucido de yeso", "0.0150"}}},
        {"Cubierta",
         {{"Plaqueta ceramica", "0.0200"}, {"Mortero de cemento", "0.0200"}, {"XPS", "0.0800"},
          {"Hormigon armado", "0.2500"}, {"Enlucido de yeso", "0.0150"}}},
        {"Solera",
         {{"Plaqueta ceramica", "0.0200"}, {"Mortero de cemento", "0.0200"}, {"XPS", "0.0800"},
          {"Hormigon armado", "0.2500"}}},
        {"Forjado",
         {{"Plaqueta ceramica", "0.0200"}, {"Mortero de cemento", "0.0200"}, {"Forjado unidireccional", "0.2500"},
          {"Enlucido de yeso", "0.0150"}}},
        {"Tabique", {{"Enlucido de yeso", "0.0150"}, {"Ladrillo perforado", "0.1150"}, {"Enlucido de yeso", "0.0150"}}},
    };
    for (const ConstruccionEjemplo& c : construcciones) {
      auto* l = new Layers(c.nombre);
      std::vector<std::string> nombres, espesores;
      for (auto [m, e] : c.capas) {
        nombres.emplace_back(m);
        espesores.emplace_back(e);
      }
      l->ponAtributoLista("Materiales", nombres);
      l->ponAtributoLista("Espesores", espesores);
      bdCerramientos::dameInstancia(bdLibreria::kPrograma)->anadirHijo(l);
    }
    // The window type: a low-emissivity double glazing in a frame of its own.
    auto* vidrio = new Acristalamiento("Doble bajo emisivo");
    vidrio->ponAtributoTexto("Factor solar", "0.59");
    vidrio->ponAtributoTexto("Conductancia", "1.9");
    GestorBD::delProyecto().dameAcristalamientos()->anadirHijo(vidrio);
    auto* marco = new Marco("Metalico con rotura de puente termico");
    marco->ponAtributoTexto("frameConduct", "3.2");
    marco->ponAtributoTexto("frameAbs", "0.6");
    GestorBD::delProyecto().dameMarcos()->anadirHijo(marco);
    bdLibreria* huecos = GestorBD::delProyecto().dameHuecos();
    huecos->crearHijoNombre("Doble bajo emisivo", bdHuecos::kTipoItem, false);
    if (ObjetoBase* h = huecos->buscarPorNombre("Doble bajo emisivo"); h && h != huecos) {
      for (auto [a, v] : {std::pair{"Acristalamiento", "Doble bajo emisivo"}, {"Marco", "Metalico con rotura de puente termico"},
                          {"Factor solar", "0.59"}, {"ConductanciaA", "1.9"}, {"ConductanciaM", "3.2"}, {"Absortividad", "0.6"}, {"Porcentaje", "10"}, {"Permeabilidad", "27"}})
        h->ponAtributoTexto(a, v);
    }
    // The options name the example's own constructions and window type, so
    // that an element made anew (the roofs of the floor left when another is
    // deleted, a new wall or window) has one of its library.
    Defectos* d = Defectos::dameInstancia();
    d->PEConstruccionV = "Fachada";
    d->PEConstruccionH = "Forjado";
    d->CUConstruccion = "Cubierta";
    d->TEConstruccion = "Solera";
    d->MedianerasConstruccion = "Tabique";
    d->ParticionesInterioresConstruccion = "Tabique";
    d->ForjadosExteriores = "Cubierta";
    d->ForjadosTerreno = "Solera";
    d->VTIPO = "Doble bajo emisivo";
  }

  static void datosEdificio(const char* nombre, const char* tipo) {
    Edificio* ed = Edificio::dameInstancia();
    ed->ponAtributoTexto("Localidad", "Bilbao");
    ed->ponAtributoTexto("Zona", "C1");
    ed->ponAtributoTexto("Latitud", "43.3");
    ed->ponAtributoTexto("Altitud", "39");
    ed->ponAtributoTexto("Tipo edificio", tipo);
    (void)nombre;
  }

  Planta* planta(const std::string& n, const char* z, std::vector<std::pair<float, float>> contorno, const char* altura) {
    poligono(n + "_Poligono", std::move(contorno));
    auto* p = new Planta(n);
    Edificio::dameInstancia()->anadirHijo(p);
    p->ponAtributoTexto("Poligono", n + "_Poligono");
    p->ponAtributoTexto("Z", z);
    p->ponAtributoTexto("AlturaPlanta", altura);
    p->ponAtributoTexto("AlturaEspacios", altura);
    p->calcularGeometria();
    return p;
  }

  Espacio* sala(Planta* p, const std::string& n, std::vector<std::pair<float, float>> contorno, const char* altura,
                const char* condicion) {
    auto* e = new Espacio(n);
    p->anadirHijo(e);
    poligono(n + "_Poligono", std::move(contorno));
    e->ponAtributoTexto("Poligono", n + "_Poligono");
    e->ponAtributoTexto("Altura", altura);
    e->ponAtributoTexto("TipoEspacio", "Acondicionado");
    e->ponAtributoTexto("Condicion", condicion);
    e->calcularGeometria();
    return e;
  }

  template <class T>
  T* elemento(Espacio* e, const std::string& n, const char* origen, const char* construccion,
              const char* vecino = nullptr) {
    auto* m = new T(n);
    e->anadirHijo(m);
    m->ponAtributoTexto("Origen", origen);
    m->ponAtributoTexto("Construcción", construccion);
    if (vecino) m->ponAtributoTexto("Vecino", vecino);
    m->calcularGeometria();
    return m;
  }

  // Windows 1.4 m high at 0.9 m, 0.1 m set back; the south ones with an
  // overhang 0.8 m deep, 0.2 m above the window and 0.2 m past each side.
  static void ventanas(Muro* m, std::initializer_list<VentanaEjemplo> vs) {
    int i = 0;
    for (const VentanaEjemplo& v : vs) {
      const std::string dado = m->crearHijoNombre(m->dameNombre() + "_V" + std::to_string(++i), 4, false);
      ObjetoBase* w = m->buscarPorNombre(dado);
      if (!w || w == m) continue;  // windows are not part of this program yet
      for (auto [a, t] : {std::pair<const char*, const char*>{"Hueco", "Doble bajo emisivo"}, {"X", v.x}, {"Y", "0.9"},
                          {"Anchura", v.anchura}, {"Altura", "1.4"}, {"Retranqueo", "0.1"}})
        w->ponAtributoTexto(a, t);
      if (v.voladizo) {
        const std::string ancho = plataforma::formatoC("%g", std::stod(v.anchura) + 0.4);
        // A horizontal overhang: 90 degrees out of the wall's plane.
        for (auto [a, t] : {std::pair<const char*, std::string>{"longOD", "0.8"}, {"longOA", "0.2"}, {"longOB", "0.2"},
                            {"longOW", ancho}, {"Angulo", "90"}})
          w->ponAtributoTexto(a, t);
      }
      w->actualizarGeometria();
    }
  }

  // The project's place: Bilbao, in the Basque Country, also the climate
  // locality.
  static void localizar() {
    Descripcion& d = Proyecto::actual().descripcion();
    d.ponAtributoTexto("Localidad", "Bilbao");
    d.ponAtributoTexto("LocalidadDireccion", "Bilbao");
    d.ponAtributoTexto("Comunidad", "País Vasco");
  }

  void construirVivienda() {
    biblioteca();
    datosEdificio("Vivienda Bilbao", "Unifamiliar");
    Proyecto::actual().descripcion().ponAtributoTexto("NombreProyecto", "Vivienda Bilbao");
    localizar();
    for (int n = 1; n <= 2; ++n) {
      const std::string np = "P0" + std::to_string(n);
      Planta* p = planta(np, n == 1 ? "0" : "3", {{0, 0}, {10, 0}, {10, 8}, {0, 8}}, "3");
      Espacio* e1 = sala(p, np + "_E01", {{0, 0}, {5, 0}, {5, 8}, {0, 8}}, "3", "Residencial");
      Espacio* e2 = sala(p, np + "_E02", {{5, 0}, {10, 0}, {10, 8}, {5, 8}}, "3", "Residencial");
      for (Espacio* e : {e1, e2}) {
        const std::string ne = e->dameNombre();
        ventanas(elemento<ParedExterior>(e, ne + "_EV1", "ESPCO-V1", "Fachada"), {{"0.9", "1.4", true}, {"3", "1.2", true}});
        ventanas(elemento<ParedExterior>(e, ne + "_EV3", "ESPCO-V3", "Fachada"), {{"1.5", "1", false}});
      }
      elemento<ParedExterior>(e1, e1->dameNombre() + "_EV4", "ESPCO-V4", "Fachada");
      elemento<ParedInterior>(e1, e1->dameNombre() + "_IV2", "ESPCO-V2", "Tabique", (np + "_E02").c_str());
      elemento<ParedExterior>(e2, e2->dameNombre() + "_EV2", "ESPCO-V2", "Fachada");
      for (Espacio* e : {e1, e2}) {
        const std::string ne = e->dameNombre();
        if (n == 1) {
          elemento<ParedContactoTerreno>(e, ne + "_Solera", "SUELO", "Solera");
        } else {
          elemento<MuroCubierta>(e, ne + "_Cubierta", "TECHO", "Cubierta");
          const std::string abajo = "P01" + ne.substr(3);
          elemento<ParedInterior>(e, ne + "_Suelo", "SUELO", "Forjado", abajo.c_str());
        }
      }
    }
  }

  void construirOficina() {
    biblioteca();
    datosEdificio("Oficina Bilbao", "Terciario");
    Proyecto::actual().descripcion().ponAtributoTexto("NombreProyecto", "Oficina Bilbao");
    localizar();
    Planta* p = planta("P01", "0", {{0, 0}, {20, 0}, {20, 12}, {0, 12}}, "3.5");
    const char* uso = "Intensidad Media 12h";
    Espacio* e1 = sala(p, "P01_E01", {{0, 0}, {10, 0}, {10, 6}, {0, 6}}, "3.5", uso);
    Espacio* e2 = sala(p, "P01_E02", {{10, 0}, {20, 0}, {20, 6}, {10, 6}}, "3.5", uso);
    Espacio* e3 = sala(p, "P01_E03", {{0, 6}, {10, 6}, {10, 12}, {0, 12}}, "3.5", uso);
    Espacio* e4 = sala(p, "P01_E04", {{10, 6}, {20, 6}, {20, 12}, {10, 12}}, "3.5", uso);
    const std::initializer_list<VentanaEjemplo> cinta = {{"0.5", "2.5", true}, {"3.75", "2.5", true}, {"7", "2.5", true}};
    const std::initializer_list<VentanaEjemplo> lado = {{"1", "1.5", false}, {"3.5", "1.5", false}};
    ventanas(elemento<ParedExterior>(e1, "P01_E01_EV1", "ESPCO-V1", "Fachada"), cinta);
    ventanas(elemento<ParedExterior>(e1, "P01_E01_EV4", "ESPCO-V4", "Fachada"), lado);
    elemento<ParedInterior>(e1, "P01_E01_IV2", "ESPCO-V2", "Tabique", "P01_E02");
    elemento<ParedInterior>(e1, "P01_E01_IV3", "ESPCO-V3", "Tabique", "P01_E03");
    ventanas(elemento<ParedExterior>(e2, "P01_E02_EV1", "ESPCO-V1", "Fachada"), cinta);
    ventanas(elemento<ParedExterior>(e2, "P01_E02_EV2", "ESPCO-V2", "Fachada"), lado);
    elemento<ParedInterior>(e2, "P01_E02_IV3", "ESPCO-V3", "Tabique", "P01_E04");
    ventanas(elemento<ParedExterior>(e3, "P01_E03_EV3", "ESPCO-V3", "Fachada"), {{"1", "2", false}, {"4", "2", false}, {"7", "2", false}});
    ventanas(elemento<ParedExterior>(e3, "P01_E03_EV4", "ESPCO-V4", "Fachada"), lado);
    elemento<ParedInterior>(e3, "P01_E03_IV2", "ESPCO-V2", "Tabique", "P01_E04");
    ventanas(elemento<ParedExterior>(e4, "P01_E04_EV2", "ESPCO-V2", "Fachada"), lado);
    ventanas(elemento<ParedExterior>(e4, "P01_E04_EV3", "ESPCO-V3", "Fachada"), {{"1", "2", false}, {"4", "2", false}, {"7", "2", false}});
    for (Espacio* e : {e1, e2, e3, e4}) {
      elemento<MuroCubierta>(e, e->dameNombre() + "_Cubierta", "TECHO", "Cubierta");
      elemento<ParedContactoTerreno>(e, e->dameNombre() + "_Solera", "SUELO", "Solera");
    }
  }
};

}  // namespace pruebas
