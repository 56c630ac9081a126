#pragma once
// A small project for the tests of the project file: an installation with
// the shipped library files the writers and the reader need (defaults,
// standard bridges, conditions and schedules, verification keys), and a
// model of two floors, three spaces, walls of every kind, a fixed and a
// building shade, an auxiliary line, a library of two materials and a
// construction, and the project's thermal bridges.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/SelloProyecto.h"
#include "core/Cambios.h"
#include "core/LeerBDL.h"
#include "core/ObjetosProyecto.h"
#include "core/bdPlanos.h"
#include "library/GestorBD.h"
#include "library/Layers.h"
#include "library/Material.h"
#include "library/bdCerramientos.h"
#include "library/bdMateriales.h"
#include "library/bdPuentesTermicos.h"
#include "model/building/ContactosEdificio.h"
#include "model/shades/BuildingShade.h"
#include "model/project/Descripcion.h"
#include "model/conditions/DescripcionCondicion.h"
#include "model/spaces/Espacio.h"
#include "model/shades/Linea.h"
#include "model/envelope/MuroCubierta.h"
#include "model/envelope/ParedContactoTerreno.h"
#include "model/envelope/ParedExterior.h"
#include "model/envelope/ParedInterior.h"
#include "model/envelope/ParedTrombe.h"
#include "model/building/Planta.h"
#include "model/envelope/PuentesTermicos.h"
#include "model/shades/Sombra.h"
#include "platform/Ficheros.h"
#include "project/FicheroProyecto.h"
#include "project/Proyecto.h"
#include "tests/model/InstalacionModelo.h"

namespace pruebas {

class ProyectoPrueba : public InstalacionModelo {
 protected:
  void SetUp() override {
    InstalacionModelo::SetUp();
    tmp.escribir("config.ini",
                 "LIB = lib\\\r\nIMG = img\\\r\nTMP = tmp\\\r\nMET = met\\\r\nDAT = dat\\\r\n"
                 "RES = res\\\r\n");
    for (const char* c : {"dat", "res", "proyectos"}) std::filesystem::create_directory(tmp.ruta() / c);
    for (const char* f : {"defectos.inp", "Puentes.inp", "Codigos.ini", "BDCatalogo.bdc"})
      copiarDatos("Libreria", f, "lib");
    Directorios::dameInstanciaEn(tmp.ruta().string());
    FicheroLog::destruirInstancia();
    FicheroLog::dameInstancia();
    cargarEstandar();
    FicheroProyecto::cargarPuentesEstandar();
    fichero = std::make_unique<FicheroProyecto>(sellarFicheroProyecto);
  }
  void TearDown() override {
    fichero.reset();
    InstalacionModelo::TearDown();
  }

  static void cargarEstandar() {
    LeerBDL l(datoInstalado("COF.LIB"));
    bdHorariosSemanales::dameInstancia(0)->leerBDL(&l);
    bdHorariosDiarios::dameInstancia(0)->leerBDL(&l);
    bdHorariosAnuales::dameInstancia(0)->leerBDL(&l);
    bdCondicionOperacion::dameInstancia(0)->leerBDL(&l);
  }

  static Poligono* poligono(const std::string& n, std::vector<std::pair<float, float>> v) {
    auto* p = new Poligono(n);
    for (auto [x, y] : v) p->anadirVertice(x, y);
    bdPoligonos::dameInstancia()->anadirHijo(p);
    return p;
  }

  Espacio* espacio(Planta* planta, const std::string& n, std::vector<std::pair<float, float>> v) {
    auto* e = new Espacio(n);
    planta->anadirHijo(e);
    poligono(n + "_Pol", std::move(v));
    e->ponAtributoTexto("Poligono", n + "_Pol");
    e->ponAtributoTexto("Altura", "3");
    e->ponAtributoTexto("TipoEspacio", "Acondicionado");
    e->ponAtributoTexto("Condicion", "Residencial");
    e->calcularGeometria();
    return e;
  }

  template <class T>
  T* muro(Espacio* e, const std::string& n, const std::string& origen) {
    auto* m = new T(n);
    e->anadirHijo(m);
    m->ponAtributoTexto("Origen", origen);
    m->ponAtributoTexto("Construcción", "Fachada");
    m->calcularGeometria();
    return m;
  }

  // The two materials and the construction "Fachada" of brick and wool.
  static void construirBiblioteca() {
    auto* ladrillo = new Material("Ladrillo");
    ladrillo->ponAtributoTexto("Espesor", "0.115");
    ladrillo->ponAtributoTexto("Conductividad", "0.35");
    bdMateriales::dameInstancia(bdLibreria::kPrograma)->anadirHijo(ladrillo);
    auto* lana = new Material("Lana");
    lana->ponAtributoTexto("Espesor", "0.12");
    lana->ponAtributoTexto("Conductividad", "0.04");
    bdMateriales::dameInstancia(bdLibreria::kPrograma)->anadirHijo(lana);
    auto* fachada = new Layers("Fachada");
    fachada->ponAtributoLista("Materiales", {"Ladrillo", "Lana"});
    fachada->ponAtributoLista("Espesores", {"0.1150", "0.1200"});
    bdCerramientos::dameInstancia(bdLibreria::kPrograma)->anadirHijo(fachada);
  }

  // The fixture's building.
  void construirModelo(bool conTrombe = true) {
    Edificio* ed = Edificio::dameInstancia();
    ed->ponAtributoTexto("Zona", "C1");
    Proyecto::actual().descripcion().ponAtributoTexto("NombreProyecto", "Casa de prueba");
    Proyecto::actual().descripcion().ponAtributoTexto("Localidad", "Ninguna");
    construirBiblioteca();

    poligono("P1_Pol", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
    auto* p1 = new Planta("P1");
    ed->anadirHijo(p1);
    p1->ponAtributoTexto("Poligono", "P1_Pol");
    p1->calcularGeometria();
    Espacio* s1 = espacio(p1, "S1", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
    Espacio* s2 = espacio(p1, "S2", {{5, 0}, {10, 0}, {10, 6}, {5, 6}});
    muro<ParedExterior>(s1, "S1_E1", "ESPCO-V1");
    muro<ParedInterior>(s1, "S1_I1", "ESPCO-V2");
    if (conTrombe) muro<ParedTrombe>(s1, "S1_T1", "ESPCO-V3");
    else muro<ParedExterior>(s1, "S1_T1", "ESPCO-V3");
    muro<ParedExterior>(s1, "S1_E2", "ESPCO-V4");
    muro<ParedContactoTerreno>(s1, "S1_Suelo", "SUELO");
    muro<ParedExterior>(s2, "S2_E1", "ESPCO-V1");
    muro<ParedContactoTerreno>(s2, "S2_Suelo", "SUELO");

    poligono("P2_Pol", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
    auto* p2 = new Planta("P2");
    ed->anadirHijo(p2);
    p2->ponAtributoTexto("Poligono", "P2_Pol");
    p2->ponAtributoTexto("Z", "3");
    p2->calcularGeometria();
    Espacio* s3 = espacio(p2, "S3", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
    muro<ParedExterior>(s3, "S3_E1", "ESPCO-V1");
    muro<ParedExterior>(s3, "S3_Suelo", "SUELO");
    muro<MuroCubierta>(s3, "S3_Cubierta", "TECHO");

    auto* fija = new Sombra("Voladizo");
    bdSombras::dameInstancia()->anadirHijo(fija);
    fija->ponAtributoTexto("X", "1");
    fija->ponAtributoTexto("Y", "-1");
    fija->ponAtributoTexto("Z", "2.8");
    fija->ponAtributoTexto("Altura", "1");
    fija->ponAtributoTexto("Anchura", "5");
    auto* obstaculo = new BuildingShade("Vecino");
    bdBuildingShades::dameInstancia()->anadirHijo(obstaculo);
    // A rectangular building shade, as its record gives it.
    LeerBDL registro = LeerBDL::desdeTexto(
        "\"Vecino\" = BUILDING-SHADE\n  X = 0\n  Y = -12\n  Z = 0\n  HEIGHT = 9\n  WIDTH = 20\n"
        "  TILT = 90\n  AZIMUTH = 0\n  ..\n");
    obstaculo->leerBDL(&registro);
    auto* linea = new Linea("L1");
    bdLineas::dameInstancia()->anadirHijo(linea);
  }

  // The project file (or with `referencia` the reference building's) as
  // the commands write it: the passes over touching elements first.
  bool escribir(const std::string& ruta, unsigned char modo, bool referencia = false) {
    ContactosEdificio::prepararEscritura(*Edificio::dameInstancia());
    return referencia ? fichero->escribirFicheroReferencia(ruta, modo) : fichero->escribirFicheroBDL(ruta, modo);
  }

  // The text of a file as the program reads it (UTF-8, LF).
  static std::string leido(const std::string& ruta) {
    std::string t;
    plataforma::leerTexto(ruta, t);
    return t;
  }
  static std::string bytes(const std::string& ruta) {
    std::string t;
    plataforma::leerBytes(ruta, t);
    return t;
  }
  std::string ruta(const std::string& nombre) const { return (tmp.ruta() / nombre).string(); }

  std::unique_ptr<FicheroProyecto> fichero;
};

}  // namespace pruebas
