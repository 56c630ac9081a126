#include "engine/envelope/Muro1D.h"

#include <algorithm>
#include <typeinfo>

#include "engine/input/Global2.h"
#include "engine/input/LeerBDL.h"
#include "engine/input/ListaSchedule.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/input/ValoresPorDefecto.h"
#include "platform/Numeros.h"

namespace motor {

namespace {


float real(const LeerBDL& l, const std::string& clave, float porDefecto) {
  float v = porDefecto;
  if (l.leerReal(clave, v) != 0) v = porDefecto;
  return v;
}

std::string sinComillas(std::string s) {
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
  return s;
}

// Index of the user function named by the key, -1 when the key is missing or
// names no function.
int indiceFuncion(const ContextoEjecucion& contexto, const LeerBDL& registro, const std::string& clave) {
  std::string nombre;
  if (registro.leerCadena(clave, nombre) != 0 || !contexto.global2) return -1;
  const auto& nombres = contexto.global2->nombresFunciones;
  for (std::size_t i = 0; i < nombres.size(); ++i)
    if (nombres[i] == nombre || sinComillas(nombres[i]) == sinComillas(nombre))
      return static_cast<int>(i);
  return -1;
}

std::vector<float> horario(const ContextoEjecucion& contexto, const LeerBDL& objeto, const std::string& clave, bool& presente) {
  std::string nombre;
  presente = objeto.leerCadena(clave, nombre) == 0;
  if (presente && contexto.listaSchedules) {
    const int n = contexto.global2 ? std::max(contexto.global2->numeroHoras, 0) : 0;
    const float* v = contexto.listaSchedules->dameValores(nombre);
    return std::vector<float>(v, v + n);
  }
  return std::vector<float>(contexto.global2 ? std::max(contexto.global2->numeroHoras, 0) : 0, 0.0f);
}

} // namespace

void Muro1D::conexiones(int n, const float* a, const int* c) {
  crearConexiones(n);
  for (int i = 0; i < n; ++i) {
    codigos[i] = c[i];
    areas[i] = a[i];
  }
}

Muro1D::Muro1D(const ContextoEjecucion& contexto, int, const std::string& nombreMuro, int numConexiones,
               const float* areas, const int* conexiones, const std::vector<std::string>& nombresZonas,
               unsigned char marcaMuro)
    : MuroCapas(contexto) {
  leerRegistro(nombreMuro, numConexiones, areas, conexiones, &nombresZonas, 0, nullptr, marcaMuro);
}

Muro1D::Muro1D(const ContextoEjecucion& contexto, int, const std::string& nombreMuro, int numConexiones,
               const float* areas, const int* conexiones, int numZonasCubierta, const int* zonasCubierta,
               unsigned char marcaMuro)
    : MuroCapas(contexto) {
  relectura = true;
  leerRegistro(nombreMuro, numConexiones, areas, conexiones, nullptr, numZonasCubierta,
               zonasCubierta, marcaMuro);
}

Muro1D::~Muro1D() { liberarConexiones(); }

bool Muro1D::claveArranque(int z, int n, std::string& clave) {
  // A kind derived from this one may compute otherwise; a user function of
  // the absorptance reads the zone's temperature.
  if (typeid(*this) != typeid(Muro1D) || funcionAbsortancia >= 0) return false;
  return claveArranqueComun(ClaseArranque::muro, z, n, clave) && claveSeries(clave, false);
}

bool Muro1D::claveRespuestas(int z, int n, std::string& clave) const {
  if (typeid(*this) != typeid(Muro1D)) return false;
  return claveRespuestasComun(ClaseArranque::muro, z, n, clave) && claveRespuestasMuro(clave, false);
}

void Muro1D::leerRegistro(const std::string& nombreMuro, int numConexiones, const float* areasC,
                          const int* codigosC, const std::vector<std::string>* nombresZonas,
                          int numZonasCubierta, const int* zonasCubierta, unsigned char marcaMuro) {
  // Base values and the connections.
  clase = "onedimensional_wall";
  tipo = "none";
  nombre = nombreMuro;
  marca = marcaMuro;
  conexiones(numConexiones, areasC, codigosC);
  crearSeries();

  // The record.
  LeerBDL registro(entrada(), "EXTERIOR-WALL", nombre);
  if (!registro.dameTexto()) registro = LeerBDL(entrada(), "ROOF", nombre);
  bool interior = false;
  if (!registro.dameTexto()) {
    registro = LeerBDL(entrada(), "INTERIOR-WALL", nombre);
    interior = registro.dameTexto() != nullptr;
  }
  if (!registro.dameTexto()) parar(3, "No se encuentra: " + nombre + " (INTERIOR-WALL)");

  // Method and mode.
  elegirMetodo();

  // The side beyond the wall.
  if (registro.leerCadena("INT-WALL-TYPE", tipo) != 0) tipo = "none";
  if (tipo == "ADIABATIC") tipo = "PARTY-WALL";
  if (!relectura) {
    const bool conVecino = registro.leerCadena("NEXT-TO", tipo) == 0;
    if (interior && !conVecino) tipo = "PARTY-WALL";
  }

  if (!relectura) {
    // Minimum requirements.
    std::string requisitos;
    comprobarRequisitosMinimos =
        registro.leerCadena("COMPROBAR-REQUISITOS-MINIMOS", requisitos) != 0 || requisitos == "YES";
    // Outside film-coefficient functions.
    funcionHcExterior = indiceFuncion(*contexto_, registro, "OUTSIDE-FILM-CONV-COEF-FUNCTION");
    funcionHrExterior = indiceFuncion(*contexto_, registro, "OUTSIDE-FILM-RAD-COEF-FUNCTION");
  }

  // Profiles.
  if (registro.leerCadena("PROFILE-REPORT ", informePerfil) != 0) informePerfil = "NONE";

  // The construction.
  const std::string malDefinida = "CONSTRUCTION del muro mal definida: " + nombre;
  std::string nombreConstruccion;
  if (registro.leerCadena("CONSTRUCTION", nombreConstruccion) != 0 && !relectura) parar(3, malDefinida);
  const LeerBDL construccion(entrada(), "CONSTRUCTION", nombreConstruccion);
  if (!construccion.dameTexto()) parar(3, "No se encuentra: " + nombreConstruccion + " (CONSTRUCTION)");
  std::string tipoConstruccion;
  if (construccion.leerCadena(" TYPE ", tipoConstruccion) != 0) parar(3, malDefinida);

  // Absorptance and emissivity.
  registro.leerReal(" ABSORPTANCE ", absortancia1);
  funcionAbsortancia = indiceFuncion(*contexto_, registro, "ABSORPTANCE-FUNCTION");
  emisividad1 = emisividad2 = 0.9f;

  // Surface coating.
  leerRecubrimiento(construccion);

  // Layers and conduction series.
  masaSuperficial = 0.0f;
  const float paso = contexto_->global2 ? contexto_->global2->pasoTiempo : 3600.0f;
  if (tipoConstruccion == "LAYERS") {
    LecturaCapas op;
    op.sinMasaEsResistencia = true;
    op.espesorSobreTodas = relectura;
    op.mensajeSinMateriales = malDefinida;
    leerCapas(construccion, op);
    masaSuperficial = 0.0f;
    for (int i = 0; i < numCapas; ++i) masaSuperficial += densidad[i] * espesor[i];
    pasoTiempo = paso;
    if (relectura && metodo == "TRANSFER-FUNCTION") pasoTiempo = 3600.0f;
    if (metodo == "FINITE-DIFFERENCES") conductanciaResistivas(false);
    derivarSeries(Derivacion{});
  } else {
    // A construction of a given U that does not give it is as ill-defined as
    // one without TYPE.
    float U = 0.0f;
    if (construccion.leerReal("U-VALUE =", U) != 0) parar(3, malDefinida);
    seriesDeTransmitancia(U);
    pasoTiempo = paso;
  }

  // Pollutants and profiles.
  prepararContaminantes();
  if (metodo == "FINITE-DIFFERENCES" && numCapas > 0) prepararPerfiles();

  // Attachments; equivalent air-layer thicknesses.
  leerAdjuntos(registro, nombresZonas, numZonasCubierta, zonasCubierta);
  espesorAireEquivalente(10000.0f);
}

void Muro1D::leerAdjuntos(const LeerBDL& registro, const std::vector<std::string>* nombresZonas,
                          int numZonasCubierta, const int* zonasCubierta) {
  std::string nombreEstanque;
  if (registro.leerCadena("ROOFPOND", nombreEstanque) == 0) {
    tieneEstanque = true;
    const LeerBDL objeto(entrada(), "ROOFPOND", nombreEstanque);
    if (!objeto.dameTexto()) parar(3, "No se encuentra: " + nombreEstanque + " (ROOFPOND)");
    DatosEstanque& e = estanque;
    e.nombre = nombreEstanque;
    if (objeto.leerReal("DEPTH", e.profundidad) != 0) parar(3, "ROOFPOND mal definido: " + nombre);
    e.alturaAspersion = real(objeto, "SPRAY-HEIGHT", 0.0f);
    e.radioGota = real(objeto, "DROP-RADIUS", 0.0f);
    e.wch = real(objeto, "WCH ", 0.0f);
    bool presente = false;
    e.horarioWch = horario(*contexto_, objeto, "WCH-SCH", presente);
    e.horarioCubierta = horario(*contexto_, objeto, "COVER-SCH", presente);
    if (presente) {
      e.transmitanciaCubierta = real(objeto, "COVER-TR", 0.8f);
      e.espesorCubierta = real(objeto, "COVER-TH", 0.1f);
      e.conductividadCubierta = real(objeto, "COVER-CO", 0.04f);
      std::string aire;
      e.aireCubierta = objeto.leerCadena("COVER-AIR", aire) == 0 && aire == "YES";
    } else {
      e.transmitanciaCubierta = 1.0f;
      e.espesorCubierta = 0.0f;
      e.conductividadCubierta = 1.0f;
      e.aireCubierta = false;
    }
    e.zonas.clear();
    if (relectura) {
      e.pasoTiempo = 3600.0f;
      for (int i = 0; i < numZonasCubierta; ++i) e.zonas.push_back(zonasCubierta[i]);
    } else {
      e.pasoTiempo = contexto_->global2 ? contexto_->global2->pasoTiempo : 3600.0f;
      std::vector<std::string> vecinas;
      if (objeto.leerListaCadenas("CP-NEXT-TO", vecinas) > 0) {
        for (const std::string& v : vecinas) {
          int indice = -1;
          if (nombresZonas)
            for (std::size_t z = 0; z < nombresZonas->size(); ++z)
              if ((*nombresZonas)[z] == v) indice = static_cast<int>(z);
          if (indice < 0) parar(3, "No se encuentra: " + v + " (SPACE de " + nombre + ")");
          e.zonas.push_back(indice);
        }
      }
      // A pond may both feed panels and run its water through a radiator.
      if (objeto.leerCadena("WATER-RADIATOR", e.radiadorAgua) == 0) e.zonas.push_back(-1);
    }
  }
  if (registro.leerCadena("PDEC", nombreTorre) == 0) {
    tieneTorre = true;
    if (!LeerBDL(entrada(), "PDEC", nombreTorre).dameTexto()) parar(3, "No se encuentra: " + nombreTorre + " (PDEC)");
  } else {
    tieneTorre = false;
    nombreTorre.clear();
  }
  if (registro.leerCadena("AIR-RADIATOR", nombreRadiador) == 0) {
    tieneRadiador = true;
    if (!LeerBDL(entrada(), "AIR-RADIATOR", nombreRadiador).dameTexto())
      parar(3, "No se encuentra: " + nombreRadiador + " (AIR-RADIATOR)");
  }
}

Muro1D::Muro1D(const ContextoEjecucion& contexto, int numero, int numConexiones, const float* areasC,
               const int* codigosC)
    : MuroCapas(contexto) {
  clase = "onedimensional_wall";
  tipo = "none";
  conexiones(numConexiones, areasC, codigosC);
  crearSeries();
  const int z1 = numConexiones > 0 ? -1 - codigos[0] : 0;
  const int z2 = numConexiones > 1 ? -1 - codigos[1] : 0;
  nombre = plataforma::formatoC("PARTICION-%03d-E%03d-E%03d", numero, z1, z2);
  if (metodoDirecto())
    parar(3,
          "EXCEPCION GRAVE: Se esta utilizando con metodo directo la detección automática de "
          "cerramientos interiores (particiones). Deberia seleccionar en el fichero de valores "
          "por defecto INTERNAL-PARTITIONS = DIRECTO El programa se cerrará");
  const ValoresPorDefecto* d = contexto_->defectos;
  absortancia1 = absortancia2 = d ? d->absPartition : 0.7f;
  emisividad1 = emisividad2 = d ? d->emiPartition : 0.9f;
  pasoTiempo = contexto_->global2 ? contexto_->global2->pasoTiempo : 3600.0f;
  if (d && d->typePartition == "PROPERTIES") {
    numCapas = 1;
    conductividad.assign(1, d->conPartition);
    densidad.assign(1, d->denPartition);
    calorEspecifico.assign(1, d->shPartition);
    espesor.assign(1, d->thPartition);
    resistencia.assign(1, d->resPartition);
    // RV_PARTITION is the layer's diffusion-resistance factor: the
    // equivalent air-layer step below multiplies it by the thickness once.
    resistenciaVapor.assign(1, d->rvPartition);
    espesorLista.assign(1, 0.0f);
    porosidad.assign(1, 0.0f);
    tortuosidad.assign(1, 0.0f);
    derivarSeries(Derivacion{});
    masaSuperficial = densidad[0] * espesor[0];
  } else {
    seriesDeTransmitancia(d ? d->uPartition : 1.0f);
    masaSuperficial = 0.0f;
  }
  tipo = "partition";
  espesorAireEquivalente(10000.0f);
}

} // namespace motor
