#pragma once
// What the tests of morlo share: the HVAC lists and the building model of
// a test installation, the systems engine's input written from those lists
// by the HVAC library's own writers (in the layout the calculation driver
// gives it), a zone summary and a weather year made to order, and a run of
// morlo in the same process.
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "core/DocumentoXML.h"
#include "engine/building/ResumenZona.h"
#include "hvac/Climatizacion.h"
#include "hvac/driver/FicherosHVAC.h"
#include "hvac/equipment/demandaACS.h"
#include "hvac/library/bdEquipos.h"
#include "hvac/library/bdSistemaBase.h"
#include "hvac/library/bdTablas.h"
#include "hvac/library/bdTipoEnergia.h"
#include "hvac/library/bdUnidadesTerminales.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"
#include "tests/hvac/InstalacionHVAC.h"
#include "tests/model/InstalacionModelo.h"
#include "tools/morlo/Morlo.h"

namespace pruebas {

// The folders, the locality and the names of one input.
struct DatosEntrada {
  std::string zonas, meteo, salida;  // folders, as the driver writes them
  std::string localidad = "bilbao";
  std::string fichero = "Bilbao.met";
  std::string resumen = "ResumenRCC_O.bin";
  std::string informe = "pruebaObj.res";
  bool peninsular = true;
};

// The object building's input of the systems engine from the lists as they
// stand: the standard energy types, the program correction factors, the
// standard daily profile, the locality, the program and user systems.
inline void escribirEntrada(const std::string& ruta, const DatosEntrada& d) {
  pugi::xml_document doc;
  DocumentoXML x(doc);
  const std::string nombre = std::filesystem::path(ruta).filename().string();
  pugi::xml_node raiz = x.anadirNodoRaiz("Morloxml");
  x.ponAtributo(raiz, "nombre", nombre);
  pugi::xml_node edificio = x.anadirNodo(raiz, "Edificio");
  x.ponAtributo(edificio, "nombre", nombre);
  x.ponTexto(x.anadirNodo(edificio, "pathVatro"), "\"" + d.zonas + "\"");
  x.ponTexto(x.anadirNodo(edificio, "pathMeteo"), "\"" + d.meteo + "\"");
  x.ponTexto(x.anadirNodo(edificio, "pathSalida"), "\"" + d.salida + "\"");
  auto contenedor = [&](const char* n) {
    pugi::xml_node c = x.anadirNodo(edificio, "Contenedor");
    x.ponAtributo(c, "nombre", n);
    return c;
  };
  bdTipoEnergia::dameInstancia(bdLibreria::kEstandar)->escribirXMLPropiedades(x, contenedor("TiposEnergia"),
                                                                              d.peninsular);
  bdTablas::dameInstancia(bdLibreria::kPrograma)->escribirXMLTablas(x, contenedor("FactoresCorreccion"));
  Perfil_Diario::escribirXMLEstandar(contenedor("PerfilesDiarios"));
  pugi::xml_node meteo = x.anadirNodo(contenedor("Localidades"), "Meteo_DOE2");
  x.ponAtributo(meteo, "nombre", d.localidad);
  x.ponAtributo(meteo, "fichero", d.fichero);
  x.ponTexto(x.anadirNodo(edificio, "ordenMorlo"), "cargarZonasVatro(" + d.resumen + ")");
  pugi::xml_node sistemas = contenedor("Sistemas");
  bdSistemaBase::dameInstancia(bdLibreria::kPrograma)->escribirXMLSistema(x, sistemas);
  bdSistemaBase::dameInstancia(bdLibreria::kUsuario)->escribirXMLSistema(x, sistemas);
  x.ponTexto(x.anadirNodo(raiz, "ordenMorlo"), "simular(\"" + d.localidad + "\")");
  x.ponTexto(x.anadirNodo(raiz, "ordenMorlo"), "escribirInforme(\"" + d.informe + "\")");
  ASSERT_TRUE(x.guardar(ruta)) << x.dameError();
}

// A zone record: the name as the engine stores it (with its quotes), set
// points 20 and 25 C, no system available and no load until the test says.
inline std::unique_ptr<motor::ResumenZona> zonaResumen(const std::string& nombre, int multiplicador = 1) {
  auto z = std::make_unique<motor::ResumenZona>();
  std::memset(z.get(), 0, sizeof *z);
  const std::string n = "\"" + nombre + "\"";
  std::memcpy(z->cabecera.nombre, n.data(), n.size());
  z->cabecera.area = 40;
  z->cabecera.multiplicador = multiplicador;
  for (int t = 0; t < motor::ResumenZona::horas; ++t) {
    z->consignaCalefaccion[t] = 20;
    z->consignaRefrigeracion[t] = 25;
    z->temperaturaAire[t] = 22;
  }
  return z;
}

inline std::string bytesResumen(const std::vector<const motor::ResumenZona*>& zonas) {
  const auto n = static_cast<std::int32_t>(zonas.size());
  std::string b(reinterpret_cast<const char*>(&n), sizeof n);
  for (const motor::ResumenZona* z : zonas) b.append(reinterpret_cast<const char*>(z), sizeof *z);
  return b;
}

// A weather year in the engine's text format: dry bulb and humidity ratio
// of every hour (from 0) from `tiempo`.
inline std::string meteoTexto(const std::function<std::pair<double, double>(int)>& tiempo) {
  static constexpr int dias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::string t = "Tiempo de prueba\n40.0 -3.0 600.0\n";
  int hora = 0;
  for (int m = 0; m < 12; ++m)
    for (int d = 1; d <= dias[m]; ++d)
      for (int h = 1; h <= 24; ++h, ++hora) {
        const auto [seca, w] = tiempo(hora);
        t += plataforma::formatoC("%d %d %d %.2f %.2f 0.0 0.0 %.6f 50.0 1.0 0.0 0.00 90.00 0.00\n", m + 1, d, h,
                                  seca, seca - 10.0, w);
      }
  return t;
}

// The lists of a test: the building model, the HVAC kinds, the database's
// energy types (and its curves) in the standard lists; an installation of
// folders for the engine's files; morlo run in this process.
class InstalacionMorlo : public InstalacionModelo {
 protected:
  void SetUp() override {
    InstalacionModelo::SetUp();
    Climatizacion::registrar();
    plataforma::ponSeparadorDecimal('.');
    for (const char* c : {"Temporal", "Meteorologia", "Resultados", "Datos"})
      std::filesystem::create_directories(tmp.ruta() / c);
    const hvac::LecturaHVAC r = hvac::leerFicheroHVAC(datoInstalado("BDTablasyEquipos.xml"), bdLibreria::kEstandar);
    ASSERT_TRUE(r.leido) << r.error;
    datos = {};
    datos.zonas = (tmp.ruta() / "Temporal").string() + "/";
    datos.meteo = (tmp.ruta() / "Meteorologia").string() + "/";
    datos.salida = (tmp.ruta() / "Resultados").string() + "/";
  }
  void TearDown() override {
    destruirListasHVAC();
    for (std::uint8_t t = 0; t <= bdLibreria::kReferencia; ++t) {
      if (auto* l = bddemandaACS::existente(t)) l->destruirInstancia();
      if (auto* l = bdTipoEnergia::existente(t)) l->destruirInstancia();
    }
    plataforma::ponSeparadorDecimal('.');
    InstalacionModelo::TearDown();
  }

  // A new item of the code in a list, under that name.
  template <class Clase, class Lista>
  static Clase* nuevo(std::uint8_t tipo, const std::string& nombre,
                      std::vector<std::pair<const char*, std::string>> valores = {}) {
    Lista* l = Lista::dameInstancia(tipo);
    ObjetoBase* o = nullptr;
    if (FabricaObjetos::creaCrearHijoNombre(Clase::TIPO)) {
      o = l->dameItem(l->crearHijoNombre(nombre, Clase::TIPO, false));
    } else {
      o = l->dameItem(l->crearHijo(nombre, Clase::TIPO));
      o->ponAtributoTexto("Nombre", nombre);
    }
    for (const auto& [c, v] : valores) o->ponAtributoTexto(c, v);
    return dynamic_cast<Clase*>(o);
  }
  // A curve of the equipment database, copied into the program list.
  static void curvaDeLaBase(const std::string& nombre) {
    ObjetoBase* c = bdTablas::dameInstancia(bdLibreria::kEstandar)->dameItem(nombre);
    ASSERT_NE(c, nullptr) << nombre;
    c->copiarAPrograma(c, false);
  }

  void ponerResumen(const std::vector<const motor::ResumenZona*>& zonas) const {
    tmp.escribir("Temporal/ResumenRCC_O.bin", bytesResumen(zonas));
  }
  void ponerMeteo(const std::function<std::pair<double, double>(int)>& tiempo) const {
    tmp.escribir("Meteorologia/Bilbao.met", meteoTexto(tiempo));
  }

  // Writes the input from the lists and runs morlo on it; its exit code.
  int correr() {
    const std::string entrada = tmp.fichero("Datos/prueba_DS.XML");
    escribirEntrada(entrada, datos);
    return morlo::ejecutar({"\"" + entrada + "\""}, tmp.fichero("Morlo.log"));
  }
  std::string log() const {
    std::string t;
    plataforma::leerTexto(tmp.fichero("Morlo.log"), t);
    return t;
  }
  // A value of the report: the number after "=" of the first line of the
  // record that begins with the key and a blank.
  double informe(const std::string& registro, const std::string& clave) const {
    std::string t;
    EXPECT_TRUE(plataforma::leerTexto(tmp.fichero("Resultados/" + datos.informe), t));
    const auto r = t.find("\"" + registro + "\" = INFORME\n");
    EXPECT_NE(r, std::string::npos) << registro;
    const auto k = t.find("   " + clave + " = ", r);
    const auto fin = t.find("..", r);
    EXPECT_LT(k, fin) << registro << " " << clave;
    double v = -1;
    plataforma::convertirDoubleC(t.substr(k + clave.size() + 6, t.find('\n', k) - k - clave.size() - 6), v);
    return v;
  }

  DatosEntrada datos;
};

}  // namespace pruebas
