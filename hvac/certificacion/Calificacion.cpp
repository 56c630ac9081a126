#include "hvac/certificacion/Calificacion.h"

#include "core/LeerBDL.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>

namespace certificacion {

namespace {

constexpr float kNoCalificable = std::numeric_limits<float>::quiet_NaN();
constexpr float kSinRefrigeracion = -10.0f;
constexpr float kSinLocalidad = -1000.0f;

const char* const kRegistros[] = {"Global Energía Final", "Global Energía Primaria",
                                  "Global Emisiones CO2"};

// Dispersion ratios of the residential scale by the winter letter: heating
// demand and heating emissions (single-family, block) and the totals by
// summer digit (0: not named).
struct FilaInvierno {
  char letra;
  float demanda[2];
  float emisiones[2];
  float totales[5];
};
constexpr FilaInvierno kInvierno[] = {
    {'A', {1.7f, 1.7f}, {1.7f, 1.7f}, {0, 0, 0, 1.6f, 1.6f}},
    {'B', {1.6f, 1.7f}, {1.6f, 1.6f}, {0, 0, 0, 1.6f, 1.55f}},
    {'C', {1.5f, 1.7f}, {1.5f, 1.6f}, {0, 1.5f, 1.5f, 1.55f, 1.55f}},
    {'D', {1.5f, 1.7f}, {1.5f, 1.6f}, {0, 1.45f, 1.5f, 1.5f, 0}},
    {'E', {1.4f, 1.7f}, {1.4f, 1.5f}, {0, 1.45f, 0, 0, 0}},
};
// Cooling demand and cooling emissions by the summer digit (single-family,
// block); digit 1 has no cooling to rate.
constexpr float kVerano[5][2] = {{0, 0}, {1.0f, 1.0f}, {1.5f, 1.6f}, {1.4f, 1.5f}, {1.4f, 1.5f}};

bool residencialConocido(const std::string& tipo) { return tipo == "Unifamiliar" || tipo == "Bloque"; }

float cociente(float a, float b) { return b == 0 ? 0.0f : a / b; }

}  // namespace

std::string unDecimal(float valor) {
  char texto[64];
  std::snprintf(texto, sizeof texto, "%.1f", static_cast<double>(valor));
  return texto;
}

float redondearDecimal(float valor) { return std::strtof(unDecimal(valor).c_str(), nullptr); }

float indiceDispersion(float valor, float media, float R) {
  if (media == 0 || R == 1 || !std::isfinite(media) || !std::isfinite(R)) return kNoCalificable;
  return ((valor / media) * R - 1) / (2 * (R - 1)) + 0.6f;
}

std::string claseResidencial(float indice) {
  if (!std::isfinite(indice) || indice == kSinRefrigeracion) return "-";
  if (indice < 0.15f) return "A";
  if (indice < 0.5f) return "B";
  if (indice < 1.0f) return "C";
  if (indice < 1.75f) return "D";
  return "E";
}

std::string claseTerciario(float indice) {
  if (!std::isfinite(indice)) return "-";
  if (indice < 0.4f) return "A";
  if (indice < 0.65f) return "B";
  if (indice < 1.0f) return "C";
  if (indice < 1.3f) return "D";
  if (indice < 1.6f) return "E";
  if (indice < 2.0f) return "F";
  return "G";
}

unsigned colorClase(const std::string& clase) {
  static const unsigned colores[] = {0x00FF00, 0x4DFF00, 0xB2FF00, 0xFFFF00, 0xFFB200, 0xFF4D00, 0xFF0000};
  if (clase.size() == 1 && clase[0] >= 'A' && clase[0] <= 'G') return colores[clase[0] - 'A'];
  return 0xFFFFFF;
}

PosicionIndicador posicionIndicador(const std::string& clase, float valor, bool terciario) {
  PosicionIndicador p;
  if (!std::isfinite(valor)) valor = 0;
  valor = std::clamp(valor, 0.0f, 2.0f);
  p.color = colorClase(clase);
  // Class: line x, band top, lower edge of the class and its width.
  struct Tramo {
    float desde, ancho;
  };
  static const Tramo residencial[] = {{0, 0.15f}, {0.15f, 0.35f}, {0.5f, 0.5f}, {1.0f, 0.75f}, {1.75f, 0.25f}};
  static const Tramo tercia[] = {{0, 0.4f},    {0.4f, 0.25f}, {0.65f, 0.35f}, {1.0f, 0.3f},
                                 {1.3f, 0.3f}, {1.6f, 0.4f},  {2.0f, 0}};
  if (clase.size() != 1 || clase[0] < 'A' || clase[0] > 'G') return p;
  const int i = clase[0] - 'A';
  const int n = terciario ? 7 : 5;
  if (i >= n) return p;
  p.xLinea = 135 + 20 * i;
  const Tramo t = terciario ? tercia[i] : residencial[i];
  const float top = 90.0f + 35.0f * static_cast<float>(i);
  p.yFlecha = t.ancho == 0 ? top : top + (valor - t.desde) * 30.0f / t.ancho;
  return p;
}

std::string Calificacion::avisoSinMedias() const {
  const std::string cual = datos.localidad.empty() ? "" : " \"" + datos.localidad + "\"";
  return "La localidad" + cual + " no tiene demandas medias de referencia: no se puede calificar.";
}

void Calificacion::avisar(const std::string& texto) {
  if (std::find(avisos.begin(), avisos.end(), texto) == avisos.end()) avisos.push_back(texto);
}

// ---- reports ----------------------------------------------------------------

bool Calificacion::leerInforme(const std::string& carpeta, bool referencia) {
  const std::string ruta = carpeta + proyecto + (referencia ? "Ref.res" : "Obj.res");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(ruta, ec)) return false;
  LeerBDL lector(ruta);
  if (!lector.tieneTexto() || lector.contarObjetos("INFORME") == 0) return false;
  lector.reiniciar();
  std::string nombre;
  while (lector.dameSiguienteNombre("INFORME", nombre)) {
    std::size_t inicio = 0, fin = 0;
    // Each record's text is its own head up to the next head.
    if (!lector.dameExtensionObjeto("INFORME", nombre, inicio, fin)) continue;
    leerSeccion(lector.dameTexto().substr(inicio, fin == LeerBDL::npos ? std::string::npos : fin - inicio),
                nombre, referencia);
  }
  return true;
}

void Calificacion::leerSeccion(const std::string& texto, const std::string& nombre, bool referencia) {
  ConsumosCertificacion* r = nullptr;
  if (nombre == kRegistros[0]) r = &energiaFinal;
  else if (nombre == kRegistros[1]) r = &energiaPrimaria;
  else if (nombre == kRegistros[2]) r = &emisiones;
  if (!r) return;
  // Up to the record's "..": a key of a later record is never taken.
  const std::size_t fin = texto.find(" .. ");
  const LeerBDL registro = LeerBDL::desdeTexto(texto.substr(0, fin));
  const float s = datos.superficie;
  // Per m²; without floor area no value is kept (they stay 0).
  auto porMetro = [&](float& campo, const char* clave) {
    float v = 0;
    if (registro.leerReal(clave, v) == LeerBDL::AUSENTE) return;
    campo = s > 0 ? v / s : 0;
  };
  if (!referencia) {
    porMetro(r->refrigeracion, "REF ");
    porMetro(r->calefaccion, "CAL ");
    porMetro(r->acs, "ACS ");
    porMetro(r->total, "TOT ");
  } else {
    calcularACSReferencia();
    porMetro(r->refrigeracionReferencia, "REF ");
    porMetro(r->calefaccionReferencia, "CAL ");
    porMetro(r->totalReferencia, "TOT ");
  }
  if (s <= 0) avisar("El edificio no tiene superficie: no se puede calificar.");
}

bool Calificacion::resultadosResidencial(const std::string& carpeta, const std::string& nombreProyecto) {
  proyecto = nombreProyecto;
  if (!leerInforme(carpeta, false)) return false;
  calcularResidencial();
  return true;
}

bool Calificacion::resultadosTerciario(const std::string& carpeta, const std::string& nombreProyecto) {
  proyecto = nombreProyecto;
  if (!leerInforme(carpeta, false) || !leerInforme(carpeta, true)) return false;
  datos.tipoEdificio = "Terciario";
  calificarTerciario();
  return true;
}

// ---- residential --------------------------------------------------------------

void Calificacion::calcularResidencial() {
  calcularContribucionSolar();
  calcularDemandaACS();
  asignarDispersion();
  calcularValoresMedios();
  calificarResidencial();
  calcularLimitesEscala();
}

void Calificacion::calcularContribucionSolar() {
  double s1 = 0, s2 = 0;
  for (const SistemaACS& s : datos.sistemasACS)
    for (const DemandaACS& d : s.demandas) {
      const double litros = static_cast<double>(d.litrosDia) * d.multiplicador;
      s1 += s.contribucionSolarMinima * litros;
      s2 += litros;
    }
  // Without hot-water demands there is no contribution to weigh.
  contribucionSolar = s2 != 0 ? static_cast<float>(s1 / s2) : 0.0f;
}

void Calificacion::calcularDemandaACS() {
  const std::string& tipo = datos.tipoEdificio;
  const float litros = tipo == "Unifamiliar" ? 30.0f : tipo == "Bloque" ? 22.0f : 55.0f;
  bool hay = false;
  for (const SistemaACS& s : datos.sistemasACS) hay = hay || !s.demandas.empty();
  demandaACSReferencia = hay ? (1 - contribucionSolar / 100) * litros * 4.182f *
                                   (60 - datos.temperaturaMedia) * 365 / 3600 * 3 * 0.01f
                             : 0.0f;
  acsEmisiones.M = (datos.peninsular ? 0.38f : 0.45f) * demandaACSReferencia;
  if (residencialConocido(tipo)) {
    acsEmisiones.R = 1.2f;
    acsEmisiones.valida = true;
  }
}

void Calificacion::asignarDispersion() {
  const std::string& tipo = datos.tipoEdificio;
  if (!residencialConocido(tipo)) {
    avisar("El tipo de edificio \"" + tipo + "\" no tiene escala de calificación.");
    return;
  }
  const int b = tipo == "Bloque" ? 1 : 0;
  const std::string& z = datos.zona;
  const FilaInvierno* fila = nullptr;
  for (const FilaInvierno& f : kInvierno)
    if (!z.empty() && z[0] == f.letra) fila = &f;
  const int verano = z.size() >= 2 && z[1] >= '1' && z[1] <= '4' ? z[1] - '0' : 0;
  if (!fila || verano == 0 || fila->totales[verano] == 0) {
    avisar("La zona climática \"" + z + "\" no tiene escala de calificación.");
    return;
  }
  calefaccionDemanda.R = fila->demanda[b];
  calefaccionEmisiones.R = fila->emisiones[b];
  totales.R = fila->totales[verano];
  refrigeracionDemanda.R = refrigeracionEmisiones.R = kVerano[verano][b];
  for (Escala* e : {&calefaccionDemanda, &calefaccionEmisiones, &totales, &refrigeracionDemanda,
                    &refrigeracionEmisiones})
    e->valida = true;
}

void Calificacion::calcularValoresMedios() {
  const bool bloque = datos.tipoEdificio == "Bloque";
  const float cal = bloque ? datos.demCalBlo : datos.demCalUni;
  const float ref = bloque ? datos.demRefBlo : datos.demRefUni;
  if (cal == kSinLocalidad || ref == kSinLocalidad) {
    avisar("No hay localidad: no se puede calificar.");
    for (Escala* e : {&calefaccionDemanda, &refrigeracionDemanda, &calefaccionEmisiones,
                      &refrigeracionEmisiones, &acsEmisiones, &totales})
      e->valida = false;
    return;
  }
  calefaccionDemanda.M = cal;
  refrigeracionDemanda.M = ref;
  const float kH = datos.peninsular ? 0.32f : 0.38f;
  const float kC = datos.peninsular ? 0.25f : 0.38f;
  calefaccionEmisiones.M = kH * cal;
  refrigeracionEmisiones.M = kC * ref;
  totales.M = calefaccionEmisiones.M + refrigeracionEmisiones.M + acsEmisiones.M;
  // Without the locality's means (a cooling mean only where summer has
  // cooling to rate) neither service nor the total has a scale: the total's
  // mean would be the hot water's alone and rate any dwelling "E".
  const bool sinMedias = cal == 0 || (ref == 0 && refrigeracionDemanda.valida && refrigeracionDemanda.R != 1);
  if (sinMedias || totales.M == 0) {
    avisar(avisoSinMedias());
    for (Escala* e : {&calefaccionDemanda, &refrigeracionDemanda, &calefaccionEmisiones, &refrigeracionEmisiones,
                      &totales})
      e->valida = false;
  }
}

Calificada Calificacion::calificar(float valor, const Escala& e, bool refrigeracion) {
  Calificada c;
  if (refrigeracion && e.valida && e.R == 1) {
    c.indice = kSinRefrigeracion;
  } else if (!e.valida) {
    c.indice = kNoCalificable;
  } else {
    c.indice = indiceDispersion(valor, e.M, e.R);
    // A mean of 0 (a locality without its means) or a ratio of 1.
    if (!std::isfinite(c.indice) && !refrigeracion) avisar(avisoSinMedias());
  }
  c.clase = claseResidencial(c.indice);
  return c;
}

void Calificacion::calificarResidencial() {
  const float hdo = std::fabs(demandas.calefaccion), cdo = demandas.refrigeracion;
  const float hdr = std::fabs(demandas.calefaccionReferencia), cdr = demandas.refrigeracionReferencia;
  demCalObjeto = calificar(hdo, calefaccionDemanda, false);
  demRefObjeto = calificar(cdo, refrigeracionDemanda, true);
  demCalReferencia = calificar(hdr, calefaccionDemanda, false);
  demRefReferencia = calificar(cdr, refrigeracionDemanda, true);

  // The reference building from its demands.
  const bool pen = datos.peninsular;
  const float wdr = demandaACSReferencia;
  energiaFinal.calefaccionReferencia = hdr / 0.7482f;
  energiaFinal.refrigeracionReferencia = cdr / 1.7f;
  energiaFinal.acsReferencia = wdr / 0.5589f;
  energiaPrimaria.calefaccionReferencia = hdr * (pen ? 1.45f : 1.55f);
  energiaPrimaria.refrigeracionReferencia = cdr * (pen ? 1.56f : 1.99f);
  energiaPrimaria.acsReferencia = wdr * (pen ? 1.57f : 1.65f);
  emisiones.calefaccionReferencia = hdr * (pen ? 0.32f : 0.38f);
  emisiones.refrigeracionReferencia = cdr * (pen ? 0.382f : 0.58f);
  emisiones.acsReferencia = wdr * (pen ? 0.38f : 0.45f);

  for (float* v : {&emisiones.calefaccion, &emisiones.refrigeracion, &emisiones.acs,
                   &emisiones.calefaccionReferencia, &emisiones.refrigeracionReferencia,
                   &emisiones.acsReferencia})
    *v = redondearDecimal(*v);
  emisionesTotales = emisiones.calefaccion + emisiones.refrigeracion + emisiones.acs;
  emisionesTotalesReferencia =
      emisiones.calefaccionReferencia + emisiones.refrigeracionReferencia + emisiones.acsReferencia;

  emiCalObjeto = calificar(emisiones.calefaccion, calefaccionEmisiones, false);
  emiRefObjeto = calificar(emisiones.refrigeracion, refrigeracionEmisiones, true);
  emiAcsObjeto = calificar(emisiones.acs, acsEmisiones, false);
  emiCalReferencia = calificar(emisiones.calefaccionReferencia, calefaccionEmisiones, false);
  emiRefReferencia = calificar(emisiones.refrigeracionReferencia, refrigeracionEmisiones, true);
  emiAcsReferencia = calificar(emisiones.acsReferencia, acsEmisiones, false);
  totalObjeto = calificar(emisionesTotales, totales, false);
  totalReferencia = calificar(emisionesTotalesReferencia, totales, false);
  if (datos.superficie <= 0) {
    for (Calificada* c : {&demCalObjeto, &demRefObjeto, &demCalReferencia, &demRefReferencia,
                          &emiCalObjeto, &emiRefObjeto, &emiAcsObjeto, &emiCalReferencia,
                          &emiRefReferencia, &emiAcsReferencia, &totalObjeto, &totalReferencia})
      *c = Calificada{};
  }
}

void Calificacion::calcularLimitesEscala() {
  limitesEscala = {};
  if (!totales.valida || totales.M == 0 || totales.R == 0) return;
  const float bordes[] = {0.15f, 0.5f, 1.0f, 1.75f};
  for (int i = 0; i < 4; ++i)
    limitesEscala[i] = (totales.M / totales.R) * (1 + 2 * (totales.R - 1) * (bordes[i] - 0.6f));
}

// ---- tertiary -----------------------------------------------------------------

void Calificacion::calcularACSReferencia() {
  double N = 0, P = 0, V = 0, Q = 0, T = 0;
  for (const SistemaACS& s : datos.sistemasACS) {
    double Es = 0;
    for (const DemandaACS& d : s.demandas) {
      const double litros = static_cast<double>(d.litrosDia) * d.multiplicador;
      const double E = litros * 4.182 * 365 / 3600 * (static_cast<double>(d.tUso) - d.tRed);
      N += E;
      P += E * s.contribucionSolarMinima;
      V += litros;
      Q += s.contribucionSolarMinima * litros;
      Es += E;
    }
    T += Es * s.multiplicador;
  }
  const double solar = N != 0 ? P / N : 0;
  if (V != 0) contribucionSolar = static_cast<float>(Q / V);
  const double s = datos.superficie;
  const double final_ = s > 0 ? (1 - solar / 100) * T / s : 0;
  energiaFinal.acsReferencia = static_cast<float>(final_);
  energiaPrimaria.acsReferencia = static_cast<float>(final_ * (datos.peninsular ? 2.603 : 3.347));
  emisiones.acsReferencia = static_cast<float>(final_ * (datos.peninsular ? 0.649 : 0.981));
}

void Calificacion::calificarTerciario() {
  const float hdo = std::fabs(demandas.calefaccion), cdo = demandas.refrigeracion;
  const float hdr = std::fabs(demandas.calefaccionReferencia), cdr = demandas.refrigeracionReferencia;
  auto clasificar = [](float indice, bool tercia) {
    return Calificada{indice, tercia ? claseTerciario(indice) : claseResidencial(indice)};
  };
  demCalObjeto = clasificar(cociente(hdo, hdr), false);
  demRefObjeto = clasificar(cociente(cdo, cdr), false);
  const float lo = datos.iluminacion, lr = datos.iluminacionReferencia;
  emiCalObjeto = clasificar(cociente(emisiones.calefaccion, emisiones.calefaccionReferencia), true);
  emiRefObjeto = clasificar(cociente(emisiones.refrigeracion, emisiones.refrigeracionReferencia), true);
  emiAcsObjeto = clasificar(cociente(emisiones.acs, emisiones.acsReferencia), true);
  iluminacion = clasificar(cociente(lo, lr), true);
  emisiones.calefaccion = redondearDecimal(emisiones.calefaccion);
  emisiones.refrigeracion = redondearDecimal(emisiones.refrigeracion);
  emisiones.acs = redondearDecimal(emisiones.acs);
  const float loRedondeada = redondearDecimal(lo);
  emisionesTotales = emisiones.calefaccion + emisiones.refrigeracion + emisiones.acs + loRedondeada;
  const float referencia =
      emisiones.calefaccionReferencia + emisiones.refrigeracionReferencia + emisiones.acsReferencia + lr;
  totalObjeto = clasificar(cociente(emisionesTotales, referencia), true);
  if (datos.superficie <= 0) {
    for (Calificada* c : {&demCalObjeto, &demRefObjeto, &emiCalObjeto, &emiRefObjeto, &emiAcsObjeto,
                          &iluminacion, &totalObjeto})
      *c = Calificada{};
  }
}

}  // namespace certificacion
