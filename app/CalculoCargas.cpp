/*
 * Runs the Ravix engine for the building's yearly demand and for its peak loads on design days,
 * and loads what it writes. calcularDemandaCargas replaces the shared results object and fills it;
 * calcularPuntas then adds the loads to it, so it comes second. For each peak level
 * escribirDiaExtremo makes the weather, the engine runs, and moverCargas renames its output before
 * the next level overwrites it. releer rebuilds the same results from files already on disk. The
 * building, the city and the options come from program-wide instances.
 */
#include "app/CalculoCargas.h"

#include <QStandardItemModel>
#include <QString>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <system_error>

#include "app/CalculoDemanda.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/FicheroLog.h"
#include "model/project/Ciudad.h"
#include "model/project/Defectos.h"
#include "model/project/Descripcion.h"
#include "model/project/DiasExtremos.h"
#include "model/building/Edificio.h"
#include "model/openings/Ventana.h"
#include "model/project/Meteorologia.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"
#include "project/FicheroProyecto.h"
#include "project/Proyecto.h"
#include "results/Resultados.h"
#include "results/forms/ModeloArbol.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kRavix = "ravix";

Directorios& dirs() { return *Directorios::dameInstancia(); }

std::string textoEdificio(const std::string& atributo) {
  std::string v;
  Edificio::dameInstancia()->dameAtributoTexto(atributo, v);
  return v;
}

// A missing file is no error, and a failed removal is ignored rather than thrown.
void borrar(const std::string& ruta) {
  if (auto r = plataforma::buscarFichero(ruta)) {
    std::error_code e;
    fs::remove(*r, e);
  }
}

// The six hourly series of a design day, in the column order of the weather
// file.
struct SeriesDia {
  // Pointers into the DiasExtremos they were taken from, which must stay alive while the series
  // are read.
  const DiasExtremos::Horas* series[6];
  const DiasExtremos::Horas& temperatura() const { return *series[0]; }
};

SeriesDia seriesCalefaccion(const DiasExtremos& d) {
  return {{&d.temperaturaCalefaccion, &d.temperaturaCieloCalefaccion, &d.radiacionDirectaCalefaccion,
           &d.radiacionDifusaCalefaccion, &d.humedadAbsolutaCalefaccion, &d.humedadRelativaCalefaccion}};
}

SeriesDia seriesRefrigeracion(const DiasExtremos& d) {
  return {{&d.temperaturaRefrigeracion, &d.temperaturaCieloRefrigeracion, &d.radiacionDirectaRefrigeracion,
           &d.radiacionDifusaRefrigeracion, &d.humedadAbsolutaRefrigeracion, &d.humedadRelativaRefrigeracion}};
}

// 24 floats, little-endian, as one record of "Tempera.e".
void anadirRegistro(std::string& bytes, const DiasExtremos::Horas& t) {
  // Shifting fixes the byte order whatever the machine's own: 1.0 is 0x3F800000 and goes out as 00
  // 00 80 3F. A record takes 24 × 4 = 96 bytes.
  for (float v : t) {
    std::uint32_t u = 0;
    std::memcpy(&u, &v, sizeof u);
    for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<char>((u >> (8 * b)) & 0xFFu));
  }
}

// Goes through QString so that accented letters are raised too, which a byte by byte conversion of
// UTF-8 would miss.
std::string mayusculas(const std::string& texto) { return QString::fromStdString(texto).toUpper().toStdString(); }

}  // namespace

CalculoCargas::CalculoCargas(FicheroProyecto& fichero, CodigosInstalacion& codigos, EntornoCalculo& entorno,
                             std::unique_ptr<Resultados>& resultados, QStandardItemModel* arbol)
    : fichero_(fichero), codigos_(codigos), entorno_(entorno), resultados_(resultados), arbol_(arbol) {}

// Each value stands for the middle of its hour, so v[10] belongs to 10.5. For t = 10.75, a is 10,
// b is 11 and the result lies a quarter of the way from v[10] to v[11]. Around midnight the day
// closes on itself: 23.75 lies a quarter of the way from v[23] to v[0], and 0.25 three quarters. t
// must be between 0 and 24.
float CalculoCargas::interpolarSerieDiaria(float t, const std::array<float, 24>& v) {
  if (t > 23.5f) return (t - 23.5f) * (v[0] - v[23]) + v[23];
  if (t < 0.5f) return (t + 0.5f) * (v[0] - v[23]) + v[23];
  const int a = static_cast<int>(std::floor(t - 0.5f));
  const int b = static_cast<int>(std::ceil(t - 0.5f));
  // Exactly on the middle of an hour both indices agree and the value is taken as it is.
  if (a == b) return v[static_cast<std::size_t>(a)];
  return (t - static_cast<float>(a) - 0.5f) * (v[static_cast<std::size_t>(b)] - v[static_cast<std::size_t>(a)]) +
         v[static_cast<std::size_t>(a)];
}

// Writes two files: the weather as text in "Extremo.ext" and the temperatures as binary records in
// "Tempera.e". Both hold twelve heating months followed by twelve cooling months, with seven equal
// days in each.
bool CalculoCargas::escribirDiaExtremo(const std::string& localidad, float invierno, float verano, float longitud,
                                       float longitudReferencia, float latitud) {
  const std::string rutaMeteo = dirs().dameRutaMeteorologia("Extremo.ext");
  const std::string rutaTemperaturas = dirs().dameRutaTemporal("Tempera.e");
  const std::string nombre = mayusculas(localidad);
  const Meteorologia solar(latitud, longitud, 15.0f, 1.0f);
  possol sol;

  // The season's design days give the share of the design month left
  // beyond the design temperature, which every month's design day takes.
  DiasExtremos temporada;
  // Heating takes January, February and December; cooling takes June to September.
  if (!temporada.calcularDias(nombre, invierno, verano, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
                              {0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0}, 1, 7))
    return false;
  // Turned from the probability reached into the percentage left over: 0.99 gives 1.
  const float pInvierno = (1.0f - temporada.probabilidadMesCalefaccion) * 100.0f;
  const float pVerano = (1.0f - temporada.probabilidadMesRefrigeracion) * 100.0f;

  std::string texto = "Día extremo generado para la ciudad de " + localidad + ", para programa Cálculo de Cargas\n" +
                      plataforma::formatoC("%f %f %f\n", double(latitud), double(longitud), double(longitudReferencia));
  std::string temperaturas;
  // 2 seasons × 12 months × 7 days = 168 records, each of 24 floats of 4 bytes.
  temperaturas.reserve(168 * 24 * 4);
  for (bool calefaccion : {true, false}) {
    for (int m = 1; m <= 12; ++m) {
      DiasExtremos dia;
      std::array<int, 12> mes{};
      mes[static_cast<std::size_t>(m - 1)] = 1;
      // The same single-month mask serves heating and cooling; the outer loop then picks which of
      // the two results is written.
      if (!dia.calcularDias(nombre, pInvierno, pVerano, mes, mes, m, m)) return false;
      const SeriesDia series = calefaccion ? seriesCalefaccion(dia) : seriesRefrigeracion(dia);
      // The sun at the middle of each clock hour of the month's 15th.
      std::array<float, 24> horaSolar{}, azimut{}, cenit{};
      for (int h = 1; h <= 24; ++h) {
        const auto i = static_cast<std::size_t>(h - 1);
        horaSolar[i] = solar.horaSolar(15, m, static_cast<float>(h) - 0.5f);
        float altura = 0;
        sol.posicionSolar(latitud, m, 15, horaSolar[i], azimut[i], altura, cenit[i]);
      }
      for (int d = 1; d <= 7; ++d) {
        for (int i = 0; i < 24; ++i) {
          const auto h = static_cast<std::size_t>(i);
          // Solar time can fall outside the day, for instance -0.3 just after midnight, and is
          // brought back to 23.7, within the range interpolarSerieDiaria needs.
          float t = horaSolar[h];
          if (t < 0) t += 24;
          else if (t > 24) t -= 24;
          float valor[6];
          for (int s = 0; s < 6; ++s) valor[s] = interpolarSerieDiaria(t, *series.series[s]);
          // One row an hour: month, day, hour, the six series in order with absolute humidity
          // multiplied by 0.001, two zeros, azimuth, zenith and a last zero. The engine reads this
          // file, so the order must not change.
          texto += plataforma::formatoC("%d %d %d %f %f %f %f %f %f %f %f %f %f %f \n", m, d, i + 1,
                                        double(valor[0]), double(valor[1]), double(valor[2]), double(valor[3]),
                                        double(valor[4] * 0.001f), double(valor[5]), 0.0, 0.0, double(azimut[h]),
                                        double(cenit[h]), 0.0);
        }
        // These are the series' own 24 values, not the ones interpolated to solar time for the
        // text file.
        anadirRegistro(temperaturas, series.temperatura());
      }
    }
  }
  // Nothing is written until all the months have been worked out, so a failed month leaves the
  // earlier files as they were.
  if (!plataforma::escribirTexto(rutaMeteo, texto)) {
    Error::dameInstancia()->mostrarError(Error::kNoSePuedeAbrirFichero, rutaMeteo);
    return false;
  }
  if (!plataforma::escribirBytes(plataforma::rutaParaEscribir(rutaTemperaturas).string(), temperaturas)) {
    Error::dameInstancia()->mostrarError(Error::kNoSePuedeAbrirFichero, rutaTemperaturas);
    return false;
  }
  return true;
}

// The old numbered file goes first, even when the run left no new one, so that loads of an earlier
// calculation are not taken for this level's.
void CalculoCargas::moverCargas(int nivel) {
  for (const char* extension : {"TV", "TC"}) {
    const std::string destino = dirs().dameRutaTemporal("Cargas" + std::to_string(nivel) + "." + extension);
    borrar(destino);
    if (auto origen = plataforma::buscarFichero(dirs().dameRutaTemporal(std::string("Cargas.") + extension))) {
      std::error_code e;
      fs::rename(*origen, plataforma::rutaParaEscribir(destino), e);
    }
  }
}

bool CalculoCargas::calcularDemandaCargas() {
  CalculoDemanda motor(Proyecto::actual(), fichero_, codigos_, entorno_);
  if (!motor.reservar()) return false;
  // With the demand switched off the engine is not run, and the results already in the folder are
  // read below.
  if (Defectos::dameInstancia()->calDemanda) {
    if (!fichero_.escribirEntradaCargas(-1)) {
      Error::dameInstancia()->mostrarError(Error::kNoSePuedeAbrirFichero, dirs().dameRutaDatos("Demanda.inp"));
      return false;
    }
    // Writing the input can log errors in the building; they are shown and the engine is not
    // started.
    if (!FicheroLog::dameInstancia()->esCorrecto()) {
      entorno_.mostrarErrores();
      return false;
    }
    const std::string meteo = textoEdificio("Meteorologico");
    if (meteo.empty() || meteo == "Ninguna") {
      Error::dameInstancia()->mostrarError(5);
      return false;
    }
    if (!Ciudad::hayFicheroMeteorologico(meteo)) return false;
    if (!motor.existePrograma(kRavix)) return false;
    if (motor.ejecutar(kRavix, {"Demanda.inp", meteo, textoEdificio("Zona"), "Res1.res", "Tablas(Dunar).dat"}, true, 0) !=
        0)
      return false;
  }

  // A new results root over the summary; the project's groups of spaces
  // hang under its tree again, linked to the new space results.
  resultados_.reset();
  // The old results are released before the tree is emptied, and the new ones are then built over
  // the same tree. The tree may be null.
  if (arbol_) arbol_->clear();
  resultados_ = std::make_unique<Resultados>(std::make_unique<ModeloArbolResultados>(arbol_),
                                             &Proyecto::actual().grupos());
  if (!resultados_->leerDemanda("Demanda")) return false;
  return true;
}

bool CalculoCargas::calcularPuntas() {
  // Peaks that were not asked for count as success.
  if (!Defectos::dameInstancia()->calPunta) return true;
  CalculoDemanda motor(Proyecto::actual(), fichero_, codigos_, entorno_);
  if (!motor.reservar()) return false;
  if (!fichero_.escribirEntradaCargas(kHorasPunta)) {
    Error::dameInstancia()->mostrarError(Error::kNoSePuedeAbrirFichero, dirs().dameRutaDatos("Punta.inp"));
    return false;
  }
  const Descripcion& descripcion = Proyecto::actual().descripcion();
  // Level 1 is always calculated and the other two are optional, so the count runs from 1 to 3.
  if (resultados_) resultados_->numCalculosPunta = 1 + (descripcion.nivel2 ? 1 : 0) + (descripcion.nivel3 ? 1 : 0);

  const std::string localidad = textoEdificio("Localidad");
  Ciudad* ciudades = Ciudad::dameInstancia();
  // The city is set before its coordinates are asked for.
  ciudades->ponAtributo("Ciudad", localidad);
  float latitud = 0, longitud = 0, longitudReferencia = 0;
  ciudades->dameAtributoReal("Latitud", latitud);
  ciudades->dameAtributoReal("Longitud", longitud);
  ciudades->dameAtributoReal("LongitudRef", longitudReferencia);

  if (!motor.existePrograma(kRavix)) return false;
  const struct {
    bool calcular;
    float invierno, verano;
  } niveles[3] = {{true, descripcion.inviernoNivel1, descripcion.veranoNivel1},
                  {descripcion.nivel2, descripcion.inviernoNivel2, descripcion.veranoNivel2},
                  {descripcion.nivel3, descripcion.inviernoNivel3, descripcion.veranoNivel3}};
  // The position of the run in the list that etapas returns. With the demand on and levels 1 and 3
  // chosen, the levels take stages 1 and 2: a skipped level uses no number.
  int etapa = Defectos::dameInstancia()->calDemanda ? 1 : 0;
  for (int k = 1; k <= 3; ++k) {
    const auto& nivel = niveles[k - 1];
    if (!nivel.calcular) continue;
    // Each level overwrites the same weather file, so it has to be made just before its own run.
    if (!escribirDiaExtremo(localidad, nivel.invierno, nivel.verano, longitud, longitudReferencia, latitud))
      return false;
    const int codigo =
        motor.ejecutar(kRavix, {"Punta.inp", "Extremo.ext", "A3", "Res1E.res", "Tablas(dunar).Dat"}, false, etapa++);
    // Only a positive code gives a message here; a negative one ends the calculation without one.
    if (codigo != 0) {
      if (codigo > 0)
        plataforma::avisos().mensaje("Error al calcular el edificio", "Error", plataforma::Icono::Error);
      return false;
    }
    // Done before the next level starts, since each run writes its loads under the same unnumbered
    // names.
    moverCargas(k);
  }
  if (resultados_) resultados_->leerCargas();
  return true;
}

// Must list the steps in the order, and under the conditions, in which the two calculations run
// them, because they pass positions in this list to the engine call.
std::vector<std::string> CalculoCargas::etapas() const {
  std::vector<std::string> r;
  const Defectos* defectos = Defectos::dameInstancia();
  if (defectos->calDemanda) r.push_back("Demanda");
  if (defectos->calPunta) {
    const Descripcion& d = Proyecto::actual().descripcion();
    for (int k = 1; k <= 3; ++k)
      if (k == 1 || (k == 2 && d.nivel2) || (k == 3 && d.nivel3)) r.push_back("Cargas punta, nivel " + std::to_string(k));
  }
  return r;
}

// Lists paths without looking whether the files exist, and names all three levels even when fewer
// are calculated.
std::vector<std::string> CalculoCargas::ficherosResultados() const {
  // The engine's own results of both steps go into the results folder too.
  // A level's run writes its load files unnumbered (numbered once it ends)
  // and in text beside them.
  std::vector<std::string> r{dirs().dameRutaResultados("Demanda.res"), dirs().dameRutaResultados("Demanda.tbl"),
                             dirs().dameRutaResultados("Res1.res"), dirs().dameRutaResultados("Res1E.res"),
                             dirs().dameRutaTemporal("Tempera.e")};
  for (const char* f : {"Cargas.TV", "Cargas.TC", "cargasTV.txt", "cargasTC.txt"})
    r.push_back(dirs().dameRutaTemporal(f));
  for (int k = 1; k <= 3; ++k)
    for (const char* e : {".TV", ".TC"}) r.push_back(dirs().dameRutaTemporal("Cargas" + std::to_string(k) + e));
  // One file a window of the building, numbered in the model's order.
  int ventanas = 0;
  // Held in a std::function so that it can call itself. It goes down through the whole building
  // but not below a window.
  const std::function<void(ObjetoBase*)> contar = [&](ObjetoBase* o) {
    for (int i = 0; i < o->dameNumeroHijos(); ++i) {
      ObjetoBase* h = o->dameHijo(i);
      if (dynamic_cast<Ventana*>(h)) ++ventanas;
      else contar(h);
    }
  };
  contar(Edificio::dameInstancia());
  // Twelve windows give V001.txt to V012.txt.
  for (int v = 1; v <= ventanas; ++v) r.push_back(dirs().dameRutaTemporal("V" + plataforma::formatoC("%03d", v) + ".txt"));
  return r;
}

// Starts no engine. Without a demand file, or with one that cannot be read, the results stay null,
// which callers must expect.
void CalculoCargas::releer() {
  resultados_.reset();
  if (arbol_) arbol_->clear();
  if (!plataforma::buscarFichero(dirs().dameRutaResultados("Demanda.res"))) return;
  resultados_ = std::make_unique<Resultados>(std::make_unique<ModeloArbolResultados>(arbol_), &Proyecto::actual().grupos());
  if (!resultados_->leerDemanda("Demanda")) {
    resultados_.reset();
    return;
  }
  const Descripcion& d = Proyecto::actual().descripcion();
  resultados_->numCalculosPunta = 1 + (d.nivel2 ? 1 : 0) + (d.nivel3 ? 1 : 0);
  // Level 1 is part of every peak calculation, so its file tells whether there are loads to read.
  // The count above is set first, as calcularPuntas does.
  if (plataforma::buscarFichero(dirs().dameRutaTemporal("Cargas1.TV"))) resultados_->leerCargas();
}
