#include "engine/building/Edificio.h"

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>
#include <cctype>

#include "engine/input/CondicionesOperacionales.h"
#include "engine/input/CondicionesSistemas.h"
#include "engine/input/Directorios.h"
#include "engine/building/EntornoEdificio.h"
#include "engine/input/Global2.h"
#include "engine/input/LeerBDL.h"
#include "engine/solar/Excitacion.h"
#include "engine/geometry/PoliArea.h"
#include "engine/solar/PropRadVariables.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/solar/Recinto.h"
#include "engine/input/ValoresPorDefecto.h"
#include "engine/building/ElementContour.h"
#include "engine/envelope/Elemento.h"
#include "engine/building/Particiones.h"
#include "engine/building/PuentesTermicos.h"
#include "engine/envelope/Muro1D.h"
#include "engine/building/Zona.h"
#include "engine/zonal/Domain.h"

namespace motor {

namespace {

const char* const kSinFuentes = "SIN-FUENTES-INTERNAS-POR-DEFECTO";
const char* const kNoAcondicionado = "NO-ACONDICIONADO-POR-DEFECTO";

// Names of every record of a type, in input order.
std::vector<std::string> listarNombres(LeerBDL& lector, const std::string& tipo) {
  std::vector<std::string> nombres;
  const int n = lector.contarObjetos(tipo);
  lector.reiniciar();
  for (int i = 0; i < n; ++i) {
    std::string nombre;
    if (!lector.siguienteNombre(nombre, tipo)) break;
    nombres.push_back(nombre);
  }
  return nombres;
}

// The building finds its floors, spaces, walls, windows and shades by name:
// two records of one name would have the second read the first one's record
// and windows, one element more than was counted.  Names are unique within
// each group of types that are looked up together.
void comprobarNombresUnicos(LeerBDL& lector) {
  const std::vector<std::vector<const char*>> grupos = {
      {"FLOOR "}, {"SPACE "}, {"EXTERIOR-WALL ", "INTERIOR-WALL ", "ROOF ", "UNDERGROUND-WALL "},
      {"WINDOW "}, {"BUILDING-SHADE ", "FIXED-SHADE "}, {"POLYGON "}};
  for (const auto& grupo : grupos) {
    std::map<std::string, std::string> vistos;  // name -> type
    for (const char* tipo : grupo)
      for (const std::string& nombre : listarNombres(lector, tipo)) {
        std::string tipoSolo = tipo;
        tipoSolo.pop_back();
        const auto [donde, nuevo] = vistos.emplace(nombre, tipoSolo);
        if (!nuevo)
          parar(3, "Edificio mal definido: el nombre " + nombre + " se repite (" + donde->second + " y " +
                       tipoSolo + ")");
      }
  }
  lector.reiniciar();
}

std::string sinComillas(std::string texto) {
  ValoresPorDefecto::quitarComillas(texto);
  return texto;
}

// Replaces each occurrence of the auxiliary name at the start of the pass by
// its definition; a name is matched whole (X1 is not the start of X12).
bool sustituirAuxiliar(std::string& expresion, const std::string& clave, const std::string& valor) {
  bool cambio = false;
  std::size_t desde = 0;
  while (true) {
    const std::size_t p = expresion.find(clave, desde);
    if (p == std::string::npos) break;
    const std::size_t tras = p + clave.size();
    const bool antesLibre = p == 0 || !(std::isalnum(static_cast<unsigned char>(expresion[p - 1])) ||
                                        expresion[p - 1] == '_');
    const bool despuesLibre = tras >= expresion.size() || !std::isdigit(static_cast<unsigned char>(expresion[tras]));
    if (!antesLibre || !despuesLibre) {
      desde = tras;
      continue;
    }
    const std::string sustituto = "(" + valor + ")";
    expresion.replace(p, clave.size(), sustituto);
    desde = p + sustituto.size();
    cambio = true;
  }
  return cambio;
}

} // namespace

Edificio::Edificio(ContextoEjecucion& contexto, const std::string& metodo, const std::string& programa_,
                   const std::string& /*rutaMeteo*/)
    : contexto_(&contexto), programa(programa_) {
  // The calculation method.
  metodoCalculo = metodo == "indirecto" ? "INDIRECTO" : metodo;
  if (!(metodoCalculo == "INDIRECTO" || metodoCalculo == "DIRECTO"))
    parar(3, "CALCULATION-METHOD desconocido: " + metodo);
  prepararExcitacion();

  // Counts of spaces and elements.
  LeerBDL& lector = *contexto_->lectorEntrada;
  comprobarNombresUnicos(lector);
  numeroEspacios = lector.contarObjetos("SPACE ");
  contexto_->global2->numeroEspacios = numeroEspacios;
  contarElementos();

  // Per-space tables.
  const int n = numeroEspacios;
  const int horas = contexto_->global2->numeroHoras;
  zonasPorEspacio.assign(n, nullptr);
  multiplicados.assign(n, 0);
  nombresEspacios = listarNombres(lector, "SPACE ");
  nombresEspacios.resize(n);
  espacioPorNombre_.clear();
  for (int i = 0; i < n; ++i) espacioPorNombre_.emplace(nombresEspacios[std::size_t(i)], i);
  nombresTecho.assign(n, std::string());
  nombresSuelo.assign(n, {});
  dominios.resize(n);
  areasSuelo.assign(n, 0.0f);
  caudales.assign(n, FilaCaudales(horas));
  desviacionesTemperatura.assign(n, 0.0f);

  // Names of floors, conditions and systems, and the per-space lists.
  nombresPlantas = listarNombres(lector, "FLOOR ");
  nombresCondiciones = listarNombres(lector, "SPACE-CONDITIONS ");
  nombresCondiciones.push_back(kSinFuentes);
  nombresSistemas = listarNombres(lector, "SYSTEM-CONDITIONS ");
  nombresSistemas.push_back(kNoAcondicionado);
  multiplicadores.assign(n, 1.0f);
  alturasEspacio.assign(n, 0.0f);
  plantaDeEspacio.assign(n, 0);
  nombrePlantaDeEspacio.assign(n, std::string());

  // Formula functions and the building's own settings.
  leerFunciones();
  leerParametros();

  // Floors and their spaces.
  indiceEspacio_ = 0;
  for (int f = 0; f < numeroPlantas(); ++f) {
    const std::string nombrePlanta = nombresPlantas[f];
    leerPlanta(nombrePlanta, f);
    std::size_t inicio = 0, fin = 0;
    lector.buscarRangoObjeto("FLOOR ", nombrePlanta, inicio, fin);
    const int espacios = lector.contarObjetosHasta(inicio, fin, "SPACE ");
    std::vector<std::string> nombres;
    lector.ponCursor(inicio);
    for (int s = 0; s < espacios; ++s) {
      std::string nombre;
      if (!lector.siguienteNombre(nombre, "SPACE ")) break;
      nombres.push_back(nombre);
    }
    for (const std::string& s : nombres) {
      if (indiceEspacio_ >= n) break;
      leerEspacio(s);
      if (multiplicados[indiceEspacio_] == 0 && dominios[indiceEspacio_]) dominios[indiceEspacio_]->aCoordenadasLocales();
      plantaDeEspacio[indiceEspacio_] = f;
      nombrePlantaDeEspacio[indiceEspacio_] = nombrePlanta;
      ++indiceEspacio_;
    }
  }

  // Shades and virtual surfaces.
  leerSombras("BUILDING-SHADE ", nombresSombrasEdificio, numeroSombrasEdificio, true);
  leerSombras("FIXED-SHADE ", nombresSombrasFijas, numeroSombrasFijas, false);
  leerSombras("BLOCK-SHADE ", nombresSombrasBloque, numeroSombrasBloque, false);
  leerSuperficiesVirtuales();
  parametros_.reset();

  // Conditions, zones and the partitions of the input.
  leerCondiciones();
  crearZonas();
  leerParticiones();

  // Generated partitions, the element order zone by zone, and the zones
  // receive the element table.
  if (metodoCalculo == "INDIRECTO") {
    if (!particionesPropias) generarParticiones();
    std::vector<int> codigos;
    for (int i = 0; i < numeroEspacios; ++i)
      if (zonasPorEspacio[i]) codigos.push_back(-(i + 1));
    const std::vector<int> orden = Particiones::ordenarPorZona(tablaElementos(), codigos);
    std::vector<std::unique_ptr<Elemento>> ordenados;
    std::vector<DatosElemento> datosOrdenados;
    for (int k : orden) {
      ordenados.push_back(std::move(elementos[k]));
      datosOrdenados.push_back(k < static_cast<int>(datosElementos.size()) ? datosElementos[k] : DatosElemento());
    }
    elementos = std::move(ordenados);
    datosElementos = std::move(datosOrdenados);
    const auto porCodigo = Zona::elementosPorCodigo(tablaElementos());
    for (auto& z : zonas) {
      const auto it = porCodigo.find(z->codigo);
      z->prepararElementos(it == porCodigo.end() ? std::vector<Elemento*>() : it->second);
    }
  }

  // One-dimensional and ground-contact walls are numbered from 1.
  Particiones::numerarMuros(tablaElementos());

  // Contours and their thermal bridges.
  numeroContornos = metodoCalculo == "DIRECTO" ? 0 : crearContornos();
  if (numeroContornos > 0) {
    const std::vector<Elemento*> tabla = tablaElementos();
    PuentesTermicos puentes(*contexto_, tabla);
    std::vector<PuenteContorno> clasificados;
    for (auto& c : contornos) {
      PuenteContorno p = puentes.clasificar(c->inicio(), c->fin(), c->elementos);
      c->ponerPuenteTermico(p.tipo, p.psi, p.frsi, p.nombre);
      c->ponerElementosPuente(static_cast<int>(p.elementosPuente.size()), p.elementosPuente.data());
      clasificados.push_back(std::move(p));
    }
    for (std::size_t k = 0; k < contornos.size(); ++k) {
      float l = 0.0f;
      contornos[k]->longitud(&l);
      puentes.repartir(l, clasificados[k]);
    }
    for (std::size_t k = 0; k < contornos.size(); ++k) {
      float l = 0.0f;
      contornos[k]->longitud(&l);
      puentes.asignarPerimetroSuelo(l, clasificados[k]);
    }
    puentes.calcularCoeficientesSuelo(static_cast<int>(tabla.size()));
  }
  if (contexto_->excitacion) contexto_->excitacion->ponEdificio(this);
  if (metodoCalculo == "DIRECTO") crearZonasDirectas();
}

void Edificio::crearZonasDirectas() {
  zonasDirectas.clear();
  zonasDirectas.resize(static_cast<std::size_t>(numeroEspacios));
  const std::vector<Elemento*> tabla = tablaElementos();
  for (int i = 0; i < numeroEspacios; ++i) {
    const auto I = static_cast<std::size_t>(i);
    if (multiplicados[I] != 0 || I >= condicionEspacio.size() || condicionEspacio[I] < 0) continue;
    const float h = contexto_->defectos ? contexto_->defectos->alturaLibre(alturasEspacio[I]) : alturasEspacio[I];
    zonasDirectas[I] = std::make_unique<ZonalZone>(
        *contexto_, -(i + 1), nombresEspacios[I], areasSuelo[I], h, tabla, dominios[I].get(),
        condiciones[static_cast<std::size_t>(condicionEspacio[I])].get(),
        sistemas[static_cast<std::size_t>(sistemaEspacio[I])].get());
    zonasDirectas[I]->ponAcumuladores(&acumuladoresFU);
  }
  // A panel fed by a zone's roof pond needs a pond in that zone.
  for (const auto& e : elementos) {
    if (e->clase != "cool_panel") continue;
    const int z = e->dameEstadoPanel();
    if (z < 0) continue;
    const ZonalZone* zona = static_cast<std::size_t>(z) < zonasDirectas.size() ? zonasDirectas[std::size_t(z)].get() : nullptr;
    if (!zona || !zona->tieneEstanque())
      parar(3, "El panel radiante " + e->nombre + " toma el agua del estanque del espacio " + nombresEspacios[std::size_t(z)] +
                   " (RP-NEXT-TO), que no tiene ROOFPOND");
  }
}

Edificio::~Edificio() {
  if (contexto_->excitacion && contexto_->excitacion->edificioSolar == this) contexto_->excitacion->ponEdificio(nullptr);
  if (contexto_->entornoZona == this) contexto_->entornoZona = nullptr;
}


std::vector<Elemento*> Edificio::tablaElementos() const {
  std::vector<Elemento*> tabla;
  tabla.reserve(elementos.size());
  for (const auto& e : elementos) tabla.push_back(e.get());
  return tabla;
}

// The excitation takes the method, reads the weather of the run and gives the
// run settings the site altitude.
void Edificio::prepararExcitacion() {
  if (!contexto_->excitacion) return;
  contexto_->excitacion->ponMetodo(metodoCalculo);
  contexto_->excitacion->leerMeteorologia();
  // Nothing of the run changes the weather once read.
  contexto_->excitacion->fijarMeteorologia();
  contexto_->global2->fijarAltitud(contexto_->excitacion->altitud);
}

void Edificio::contarElementos() {
  LeerBDL& l = *contexto_->lectorEntrada;
  const int W = l.contarObjetos("WINDOW "), E = l.contarObjetos("EXTERIOR-WALL "), R = l.contarObjetos("ROOF ");
  const int U = l.contarObjetos("UNDERGROUND-WALL "), T = l.contarObjetos("TROMBE-WALL ");
  const int I = l.contarObjetos("INTERIOR-WALL "), C = l.contarObjetos("COOL-PANEL ");
  const int B = l.contarObjetos("BUILDING-SHADE "), F = l.contarObjetos("FIXED-SHADE ");
  const int K = l.contarObjetos("BLOCK-SHADE "), V = l.contarObjetos("VIRTUAL-SURFACE ");
  tablaVentanas.reserve(W);
  sombreadoVentanas.reserve(W);
  tablaOpacos.reserve(E + R);
  elementos.reserve(W + E + R + U + T + I + C);
  const int superficies = W + E + R + U + T + I + 2 * (B + F + K);
  recintoEdificio = std::make_unique<Recinto>(superficies);
  recintosSuperficie.resize(superficies);
  nombresSuperficie.assign(superficies + V, std::string());
  marcasVirtuales.assign(superficies + V, 0);
  opticas.assign(superficies + V, Optica());
  recintoExterior = std::make_unique<Recinto>(0);
  recintoVirtual = std::make_unique<Recinto>(0);
  recintoSombras = std::make_unique<Recinto>(0);
  recintosZona.resize(numeroEspacios);
  superficiesZona.assign(numeroEspacios, {});
  for (auto& r : recintosZona) r = std::make_unique<Recinto>(0);
  for (const char* tipo : {"BUILDING-SHADE ", "FIXED-SHADE "})
    for (const std::string& nombre : listarNombres(l, tipo)) {
      LeerBDL r(l, tipo, nombre);
      if (!r.existe()) parar(3, "No se encuentra: " + nombre + " (" + tipo + ")");
    }
}

// ---- FUNCTION records ---------------------------------------------------------

void Edificio::leerFunciones() {
  LeerBDL& l = *contexto_->lectorEntrada;
  std::vector<std::string> nombres = listarNombres(l, "FUNCTION ");
  std::vector<std::string> expresiones;
  std::vector<int> numeros;
  std::vector<std::vector<std::string>> variables;
  for (const std::string& nombre : nombres) {
    LeerBDL r(l, "FUNCTION ", nombre);
    std::vector<std::string> v;
    const int nv = r.leerListaCadenas("VARIABLE", v);
    for (auto& s : v) ValoresPorDefecto::quitarComillas(s);
    std::string expresion;
    if (r.leerCadena("CALCULATE", expresion) != 0)
      parar(3, "Error en la función " + nombre + ": falta CALCULATE");
    ValoresPorDefecto::quitarComillas(expresion);
    // Auxiliary names X(nv+1) .. X99 are expanded, nested ones too.
    for (int pasada = 0; pasada < 100; ++pasada) {
      bool cambio = false;
      for (int k = std::max(nv, -1) + 1; k <= 99; ++k) {
        const std::string clave = "X" + std::to_string(k);
        if (expresion.find(clave) == std::string::npos) continue;
        std::string valor;
        if (r.leerCadena(clave, valor) != 0) continue;  // left for the parser to report
        ValoresPorDefecto::quitarComillas(valor);
        cambio = sustituirAuxiliar(expresion, clave, valor) || cambio;
      }
      if (!cambio) break;
    }
    expresiones.push_back(expresion);
    numeros.push_back(std::max(nv, 0));
    variables.push_back(v);
  }
  if (!nombres.empty()) contexto_->global2->definirFunciones(static_cast<int>(nombres.size()), nombres, expresiones, numeros, variables);
}

// ---- BUILD-PARAMETERS -----------------------------------------------------------

void Edificio::leerParametros() {
  bool encontrado = false;
  parametros_ = std::make_unique<LeerBDL>(LeerBDL::leerTrozo(*contexto_->lectorEntrada, "BUILD-PARAMETERS", encontrado));
  const LeerBDL& p = *parametros_;
  p.leerCadena("TYPE-BUILD", tipoEdificio);
  if (contexto_->defectos) pararTrasRequisitos = contexto_->defectos->stopTrasRequisitos;
  p.leerCadena("STOP-AFTER-MINIMUM-REQUIREMENTS", pararTrasRequisitos);
  p.leerReal("AZIMUTH", azimutEdificio);
  p.leerReal("X-REF", xRef);
  p.leerReal("Y-REF", yRef);

  auto& h = contexto_->global2->higrometria;
  h = {kSinValor, kSinValor, kSinValor, kSinValor};
  const std::string fallo = "Error en definición de higrometría del edificio.";
  float v = 0.0f, n = 0.0f;
  if (p.leerReal("HIGROMETRIA-HR ", v) == 0) {
    if (!(v > 0.0f)) parar(3, fallo);
    h[0] = v < 1.0f ? v * 100.0f : v;
  } else if (p.leerReal("HIGROMETRIA-G ", v) == 0) {
    if (!(p.leerReal("HIGROMETRIA-n ", n) == 0 && v > 0.0f && n > 0.0f)) parar(3, fallo);
    h[1] = v;
    h[2] = n;
  } else if (p.leerReal("CLASE-HIGROMETRIA ", v) == 0) {
    if (!(v == 3.0f || v == 4.0f || v == 5.0f)) parar(3, fallo);
    h[3] = v;
  } else {
    h[3] = 5.0f;
  }

  std::string luz;
  iluminacionNatural = p.leerCadena("DAYLIGHTING", luz) == 0 && luz == "YES";
  espacioRadiacion = -1;
  p.leerReal("D-AISLAMIENTO-PERIMETRAL", profundidadAislamientoPerimetral);
  p.leerReal("RA-AISLAMIENTO-PERIMETRAL", resistenciaAislamientoPerimetral);
}

// ---- Conditions and zones ---------------------------------------------------------

void Edificio::leerCondiciones() {
  LeerBDL& l = *contexto_->lectorEntrada;
  for (std::size_t i = 0; i + 1 < nombresCondiciones.size(); ++i) {
    LeerBDL r(l, "SPACE-CONDITIONS ", nombresCondiciones[i]);
    if (!r.existe()) parar(3, "No se encuentra: " + nombresCondiciones[i] + " (SPACE-CONDITIONS)");
    condiciones.push_back(std::make_unique<CondicionesOperacionales>(*contexto_, r, nombresCondiciones[i]));
  }
  condiciones.push_back(std::make_unique<CondicionesOperacionales>(*contexto_));
  for (std::size_t i = 0; i + 1 < nombresSistemas.size(); ++i) {
    LeerBDL r(l, "SYSTEM-CONDITIONS ", nombresSistemas[i]);
    if (!r.existe()) parar(3, "No se encuentra: " + nombresSistemas[i] + " (SYSTEM-CONDITIONS)");
    sistemas.push_back(std::make_unique<CondicionesSistemas>(*contexto_, r));
  }
  sistemas.push_back(std::make_unique<CondicionesSistemas>(*contexto_));
}

void Edificio::crearZonas() {
  bool excitacionPuesta = false;
  for (int i = 0; i < numeroEspacios; ++i) {
    if (multiplicados[i] != 0) continue;
    const std::string& nombre = nombresEspacios[i];
    LeerBDL r(*contexto_->lectorEntrada, "SPACE ", nombre);
    if (!r.existe()) parar(3, "No se encuentra: " + nombre + " (SPACE)");
    pesoForjado = 0.0f;
    // kg/m², as the main program bounds it (0: the zone's own weighting
    // factors).
    r.leerReal("FLOOR-WEIGHT", pesoForjado);
    numeroPilares = contexto_->defectos ? contexto_->defectos->pilaresPorZona : 0;
    r.leerEntero("PILLARS-NUMBER", numeroPilares);

    std::string texto;
    if (r.leerCadena("SPACE-CONDITIONS", texto) != 0) parar(3, "El espacio " + nombre + " no tiene SPACE-CONDITIONS");
    int k = -1;
    for (std::size_t j = 0; j < nombresCondiciones.size() && k < 0; ++j)
      if (sinComillas(nombresCondiciones[j]) == sinComillas(texto)) k = static_cast<int>(j);
    if (!(k >= 0)) parar(3, "No se encuentra: " + texto + " (SPACE-CONDITIONS del espacio " + nombre + ")");
    if (r.leerCadena("SYSTEM-CONDITIONS", texto) != 0) parar(3, "El espacio " + nombre + " no tiene SYSTEM-CONDITIONS");
    int m = -1;
    for (std::size_t j = 0; j < nombresSistemas.size() && m < 0; ++j)
      if (sinComillas(nombresSistemas[j]) == sinComillas(texto)) m = static_cast<int>(j);
    if (!(m >= 0)) parar(3, "No se encuentra: " + texto + " (SYSTEM-CONDITIONS del espacio " + nombre + ")");

    // The excitation takes the building's surfaces with its window and
    // exterior-opaque lists, then PROGRAM, at the first zone: they stand the
    // same for every zone (copying the lists and, in the FRONDEL program,
    // making every surface's sky map again for each zone grew with the
    // square and the cube of the rooms).
    if (contexto_->excitacion && !excitacionPuesta) {
      excitacionPuesta = true;
      contexto_->excitacion->ponRecinto(recintoEdificio.get(), tablaVentanas, tablaOpacos, sombreadoVentanas,
                             static_cast<int>(tablaVentanas.size()), static_cast<int>(tablaOpacos.size()));
      contexto_->excitacion->ponPrograma(programa);
    }
    if (metodoCalculo == "DIRECTO") {
      // The zones of the direct method are made once the elements exist.
      condicionEspacio.resize(static_cast<std::size_t>(numeroEspacios), -1);
      sistemaEspacio.resize(static_cast<std::size_t>(numeroEspacios), -1);
      condicionEspacio[static_cast<std::size_t>(i)] = k;
      sistemaEspacio[static_cast<std::size_t>(i)] = m;
      continue;
    }
    zonas.push_back(std::make_unique<Zona>(*contexto_, -(i + 1), nombre, pesoForjado, areasSuelo[i], nombresTecho[i],
                                           nombresSuelo[i], condiciones[k].get(), sistemas[m].get(), numeroPilares,
                                           alturasEspacio[i]));
    zonasPorEspacio[i] = zonas.back().get();
  }
  // The excitation's contact classes, from the building's window and
  // exterior-opaque lists: 4 for a code of the window list, else 2 for one of
  // the opaque list, taken from an index of both that is made again whenever
  // a list has grown (they only grow) instead of searching them for every
  // element.
  struct Listas {
    std::size_t ventanas = 0, opacos = 0;
    bool hecho = false;
    std::unordered_map<int, int> clase;
  };
  auto listas = std::make_shared<Listas>();
  auto tipoContacto = [this, listas](const Elemento& e) {
    const auto& c = e.codigos;
    if (c.size() >= 2 && c[0] < 0 && c[1] < 0) return 1;
    Listas& l = *listas;
    if (!l.hecho || l.ventanas != tablaVentanas.size() || l.opacos != tablaOpacos.size()) {
      l.clase.clear();
      for (int codigo : tablaOpacos) l.clase[codigo] = 2;
      for (int codigo : tablaVentanas) l.clase[codigo] = 4;
      l.ventanas = tablaVentanas.size();
      l.opacos = tablaOpacos.size();
      l.hecho = true;
    }
    for (int codigo : c)
      if (codigo >= 0) {
        const auto it = l.clase.find(codigo);
        return it == l.clase.end() ? 0 : it->second;
      }
    return 0;
  };
  for (auto& z : zonas) {
    z->zonasEdificio = &zonasPorEspacio;
    z->tipoContacto = tipoContacto;
  }
}

void Edificio::leerParticiones() {
  particionesSobrescritas = false;
  particionesAnadidas = false;
  particionesPropias = true;
  std::string valor;
  if (contexto_->lectorEntrada->leerCadena("INTERNAL-PARTITIONS = ", valor) != 0) {
    if (contexto_->defectos) {
      particionesSobrescritas = contexto_->defectos->particionesSobrescritas;
      particionesAnadidas = contexto_->defectos->particionesAnadidas;
      particionesPropias = contexto_->defectos->particionesPropias;
    }
    return;
  }
  if (valor == "DEFAULT-OVERWRITTEN") {
    particionesSobrescritas = true;
    particionesPropias = false;
  } else if (valor == "DEFAULT-ADDED") {
    particionesAnadidas = true;
    particionesPropias = false;
  } else if (valor == "CUSTOM" || valor == "DIRECTO") {
    particionesPropias = true;
  }
}

// ---- Generated partitions ---------------------------------------------------------------

void Edificio::generarParticiones() {
  // The input's vertical partitions give way to the generated ones.
  if (particionesSobrescritas) {
    std::vector<std::unique_ptr<Elemento>> quedan;
    std::vector<DatosElemento> datosQuedan;
    for (std::size_t i = 0; i < elementos.size(); ++i)
      if (!Particiones::esParticionUsuario(*elementos[i])) {
        quedan.push_back(std::move(elementos[i]));
        datosQuedan.push_back(datosElementos[i]);
      }
    elementos = std::move(quedan);
    datosElementos = std::move(datosQuedan);
  }

  // Candidates: the edges of the horizontal source faces, less those under
  // an exterior or party wall; an input partition over one covers it.
  contornos.clear();
  const std::vector<Elemento*> tabla = tablaElementos();
  for (std::size_t i = 0; i < tabla.size(); ++i) {
    if (!Particiones::caraHorizontal(*tabla[i]) || !Particiones::esFuente(*tabla[i])) continue;
    for (const auto& a : Particiones::aristas(*tabla[i]))
      insertarSegmento(std::make_unique<ElementContour>(a[0].data(), a[1].data()), {static_cast<int>(i)});
  }
  for (std::size_t i = 0; i < tabla.size(); ++i) {
    const Elemento& e = *tabla[i];
    if (Particiones::caraHorizontal(e) && Particiones::esFuente(e)) continue;
    const float alto = Particiones::alturaMaxima(e);
    const bool cubre = Particiones::cubreCandidatos(e) && !particionesSobrescritas;
    const bool elimina = Particiones::eliminaCandidatos(e);
    if (!cubre && !elimina) continue;
    for (const auto& a : Particiones::aristas(e)) {
      const ElementContour lado(a[0].data(), a[1].data());
      for (std::size_t k = 0; k < contornos.size();) {
        const ElementContour& c = *contornos[k];
        const bool debajo = (c.inicio()[2] + c.fin()[2]) / 2.0f + 0.005f < alto;
        if (debajo && c.seSolapa(lado)) {
          if (elimina) {
            contornos.erase(contornos.begin() + static_cast<long>(k));
            continue;
          }
          if (particionesAnadidas) contornos[k]->marcarCubierto();
        }
        ++k;
      }
    }
  }

  // One partition wall per candidate that separates one or two zones.
  std::vector<std::string> lineas;
  for (auto& c : contornos) {
    const std::vector<int> z = Particiones::zonasDe(c->elementos, tabla);
    c->ponerZonas(static_cast<int>(z.size()), z.data());
    Particion p;
    if (!Particiones::decidir(z, c->estaCubierto(), alturasEspacio, p)) continue;
    std::array<Particiones::Punto, 4> cara1, cara2;
    Particiones::caras(c->inicio(), c->fin(), p.altura, cara1, cara2);
    const std::vector<Punto> v1(cara1.begin(), cara1.end()), v2(cara2.begin(), cara2.end());
    PoliArea* f1 = nuevaCara();
    PoliArea* f2 = nuevaCara();
    f1->crearLinea(0, 4);
    f2->crearLinea(0, 4);
    for (int k = 0; k < 4; ++k) {
      f1->lineas[0]->ponPunto(k, v1[k][0], v1[k][1], v1[k][2]);
      f2->lineas[0]->ponPunto(k, v2[k][0], v2[k][1], v2[k][2]);
    }
    f1->inicializar();
    f2->inicializar();
    const int numero = contexto_->global2->siguienteContadorA();
    const float valores[2] = {static_cast<float>(f1->dameArea()), static_cast<float>(f1->damePerimetro())};
    const int codigos[2] = {-1 - p.zona1, -1 - p.zona2};
    auto muro = std::make_unique<Muro1D>(*contexto_, numero, 2, valores, codigos);
    muro->copiarPoligonos(*f1, *f2);
    muro->copiarPoligonosAuxiliares(*f1, *f2);
    lineas.push_back(Particiones::lineaFichero(muro->nombre, nombrePlantaDeEspacio[p.zona1], nombresEspacios[p.zona1], cara1));
    DatosElemento d;
    d.clase = "onedimensional_wall";
    d.numero = numero;
    d.nombre = muro->nombre;
    d.valores = {valores[0], valores[1]};
    d.codigos = {codigos[0], codigos[1], 0};
    elementos.push_back(std::move(muro));
    datosElementos.push_back(d);
  }
  Particiones::escribirFichero(ficheroTemporal("Particio.dat"), lineas);
  contornos.clear();
}

// ---- Contours -------------------------------------------------------------------------

void Edificio::insertarSegmento(std::unique_ptr<ElementContour> s, const std::vector<int>& elementosS) {
  const auto direccion = [](const ElementContour& c) {
    std::array<float, 3> d{0.0f, 0.0f, 0.0f};
    c.direccion(d.data());
    return d;
  };
  if (direccionesContornos.size() != contornos.size() ||
      static_cast<std::size_t>(indiceContornos.tamano()) != contornos.size()) {
    direccionesContornos.clear();
    for (const auto& c : contornos) direccionesContornos.push_back(direccion(*c));
    indiceContornos.reiniciar(contornos);
  }
  // The first contour of the list that the segment overlaps, among those
  // the index gives (in the list's order).  The direction test is the one
  // that closes ElementContour::sobreMismaRecta, on the same values: a
  // contour that fails it cannot overlap.
  const std::array<float, 3> a = direccion(*s);
  std::vector<int> candidatos;
  indiceContornos.candidatos(*s, candidatos);
  for (const int candidato : candidatos) {
    const std::size_t t = static_cast<std::size_t>(candidato);
    if (!ElementContour::mismaDireccion(a.data(), direccionesContornos[t].data(), s->tolerancia)) continue;
    ElementContour& T = *contornos[t];
    ElementContour parteA, parteB, comun;
    int origenA = -1, origenB = -1;
    if (!s->solapamiento(T, parteA, parteB, comun, origenA, origenB)) continue;
    if (parteA.esVacio() && parteB.esVacio()) {
      for (int e : elementosS)
        if (std::find(T.elementos.begin(), T.elementos.end(), e) == T.elementos.end()) T.anadirElemento(e);
      return;
    }
    // The common stretch takes both lists; each remainder keeps the elements
    // of the segment it lies on.
    const std::vector<int> elementosT = T.elementos;
    auto c = std::make_unique<ElementContour>(comun.inicio().data(), comun.fin().data());
    c->elementos = elementosT;
    for (int e : elementosS)
      if (std::find(c->elementos.begin(), c->elementos.end(), e) == c->elementos.end()) c->anadirElemento(e);
    direccionesContornos[t] = direccion(*c);
    indiceContornos.poner(static_cast<int>(t), *c);
    contornos[t] = std::move(c);
    for (auto [parte, origen] : {std::pair{&parteA, origenA}, std::pair{&parteB, origenB}}) {
      if (parte->esVacio()) continue;
      insertarSegmento(std::make_unique<ElementContour>(parte->inicio().data(), parte->fin().data()),
                       origen == 0 ? elementosS : elementosT);
    }
    return;
  }
  s->elementos = elementosS;
  direccionesContornos.push_back(a);
  indiceContornos.poner(static_cast<int>(contornos.size()), *s);
  contornos.push_back(std::move(s));
}

int Edificio::crearContornos() {
  contornos.clear();
  direccionesContornos.clear();
  indiceContornos.reiniciar(contornos);
  struct Rol {
    int elemento;
    const PoliArea* contorno;
  };
  std::vector<Rol> exteriores, interiores;
  for (std::size_t i = 0; i < elementos.size(); ++i) {
    const Elemento& e = *elementos[i];
    if (e.codigos.size() < 2) continue;
    const int c1 = e.codigos[0], c2 = e.codigos[1];
    if (c1 >= 0) exteriores.push_back({static_cast<int>(i), e.poligonos[0].get()});
    else if (c2 >= 0) exteriores.push_back({static_cast<int>(i), e.poligonos[1].get()});
    else interiores.push_back({static_cast<int>(i), e.poligonos[0].get()});
  }
  auto aristas = [](const PoliArea& p) {
    std::vector<std::pair<Punto, Punto>> lados;
    if (p.lineas.empty() || !p.lineas[0]) return lados;
    const PLinea& l = *p.lineas[0];
    const int k = l.nPuntos;
    for (int j = 0; j < k; ++j) {
      const Point3* a = l.puntos[j].get();
      const Point3* b = l.puntos[(j + 1) % k].get();
      if (!a || !b) continue;
      lados.push_back({Punto{a->x, a->y, a->z}, Punto{b->x, b->y, b->z}});
    }
    return lados;
  };
  for (const Rol& r : exteriores)
    for (const auto& [a, b] : aristas(*r.contorno))
      insertarSegmento(std::make_unique<ElementContour>(a.data(), b.data()), {r.elemento});
  // An interior element's edge joins the contours equal to it: their ends
  // lie within a millimetre of its own, so the index gives them all.
  std::vector<int> candidatos;
  for (const Rol& r : interiores)
    for (const auto& [a, b] : aristas(*r.contorno)) {
      const ElementContour lado(a.data(), b.data());
      indiceContornos.candidatos(lado, candidatos);
      for (const int t : candidatos) {
        ElementContour& c = *contornos[static_cast<std::size_t>(t)];
        if (c.esIgual(lado) && std::find(c.elementos.begin(), c.elementos.end(), r.elemento) == c.elementos.end())
          c.anadirElemento(r.elemento);
      }
    }
  return static_cast<int>(contornos.size());
}

// ---- Enclosure queries ----------------------------------------------------------------

Recinto* Edificio::dameRecintoZona(int i) {
  return i >= 0 && i < static_cast<int>(recintosZona.size()) ? recintosZona[i].get() : nullptr;
}

Recinto* Edificio::dameRecintoSuperficie(int i) {
  if (i < 0 || i >= static_cast<int>(superficiesExterior.size())) return nullptr;
  const int s = superficiesExterior[i];
  return s >= 0 && s < static_cast<int>(recintosSuperficie.size()) ? recintosSuperficie[s].get() : nullptr;
}

int Edificio::dameMarcaSuperficie(int superficie) const {
  return superficie >= 0 && superficie < static_cast<int>(marcasVirtuales.size()) ? marcasVirtuales[superficie] : 0;
}

int Edificio::dameMarcaVirtualExterior(int posicion) const {
  if (posicion < 0 || posicion >= static_cast<int>(superficiesExterior.size())) return 0;
  return dameMarcaSuperficie(superficiesExterior[posicion]);
}

int Edificio::dameMarcaVirtualZona(int zona, int posicion) const {
  if (zona < 0 || zona >= static_cast<int>(superficiesZona.size())) return 0;
  const auto& s = superficiesZona[zona];
  return posicion >= 0 && posicion < static_cast<int>(s.size()) ? dameMarcaSuperficie(s[posicion]) : 0;
}

int Edificio::dameMarcaVirtual(int k) {
  return espacioRadiacion >= 0 ? dameMarcaVirtualZona(espacioRadiacion, k) : dameMarcaVirtualExterior(k);
}

PropRad* Edificio::crearPropiedades(const Optica& o, std::initializer_list<PoliArea*> lista) {
  propiedades.push_back(std::make_unique<PropRadVariables>(*contexto_, o.puntos, o.bulboTransmision, o.bulboReflexion,
                                                           o.transmitancia, o.reflectancia));
  PropRadVariables* p = propiedades.back().get();
  for (PoliArea* cara : lista) {
    cara->propiedades = p;
    p->superficie = cara;
  }
  return p;
}

int Edificio::indiceEspacio(const std::string& nombre) const {
  const auto i = espacioPorNombre_.find(nombre);
  return i == espacioPorNombre_.end() ? -1 : i->second;
}

PoliArea* Edificio::nuevaCara() {
  caras.push_back(std::make_unique<PoliArea>(1));
  return caras.back().get();
}

void Edificio::anadirZona(int espacio, PoliArea* cara, int superficie) {
  Recinto& r = *recintosZona[espacio];
  r.superficies.push_back(cara);
  r.numero = static_cast<int>(r.superficies.size());
  superficiesZona[espacio].push_back(superficie);
}

} // namespace motor
