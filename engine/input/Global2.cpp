#include "engine/input/Global2.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "core/Error.h"
#include "engine/input/LeerBDL.h"
#include "engine/input/ValoresPorDefecto.h"
#include "platform/Codificacion.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"

namespace motor {

namespace {

// What the run settings take when no defaults file is loaded (short-lived
// records and tests): the defaults file's own default of the reference
// longitude and a whole year.
constexpr float longitudSinDefectos = 15.0f;
constexpr int horasSinDefectos = 8760;

bool abrirParaEscribir(std::ofstream& f, const std::string& ruta) {
  if (ruta.empty()) return false;
  // A link of the installation's to outside it is not written through.
  if (plataforma::saleDeInstalacion(plataforma::rutaParaEscribir(ruta))) return false;
  f.open(plataforma::rutaParaEscribir(ruta), std::ios::binary | std::ios::trunc);
  return f.is_open();
}

bool escribirEn(std::ofstream& f, const std::string& texto) {
  if (!f.is_open()) return false;
  const std::string bytes = plataforma::utf8ACp1252(plataforma::finesDeLineaCRLF(texto));
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  f.flush();
  return f.good();
}

// Reads a month list into the flags: missing -> the default months; a list of
// the single value 0 -> no month; else each value v (1-12) sets month v - 1.
void leerMeses(const LeerBDL& lector, const std::string& clave, std::array<int, 12>& meses,
               std::initializer_list<int> porDefecto) {
  meses.fill(0);
  std::vector<float> valores;
  const int n = lector.leerListaReales(clave, valores);
  if (n < 0) {
    for (int m : porDefecto) meses[m - 1] = 1;
    return;
  }
  if (n == 1 && valores[0] == 0.0f) return;
  for (float v : valores) {
    const int m = static_cast<int>(v);
    if (!(m >= 1 && m <= 12 && float(m) == v))
      parar(3, "Periodo de cálculo mal definido: " + clave + " tiene " + plataforma::formatoC("%g", v) +
                   ", que no es un mes");
    meses[m - 1] = 1;
  }
}

} // namespace

const std::array<const char*, Global2::clasesAviso> Global2::etiquetasAviso{
    "REQUERIMIENTOS MÍNIMOS", "CONDENSACIONES SUPERFICIALES", "CONDENSACIONES INTERSTICIALES", "PERMEABILIDAD",
    "CONDENSACIONES SUPERFICIALES EN PUENTES TERMICOS"};

Global2::Global2(const std::string& rutaErrores_)
    : tolerancia(0.01f), sigma(5.67e-8f), registroActivo(true), rutaErrores(rutaErrores_) {}

Global2::Global2() = default;

Global2::~Global2() {
  if (registroActivo && !cerrado_ && !errorCalculo_) escribirVeredicto();
  cerrarRegistros();
}

// ---------------------------------------------------------------------------
// Run settings

void Global2::leerParametros(const LeerBDL& lector, const std::string& rutaRequisitos_,
                             const ValoresPorDefecto* defectos) {
  rutaRequisitos = rutaRequisitos_;
  defectos_ = defectos;

  std::string tipo;
  tipoEdificio = lector.leerCadena("BUILDING-TYPE", tipo) == 0 ? tipo : "OBJETO";
  // An object run whose error log cannot be written could give no verdict.
  errorSinFinDeLinea_ = false;
  if (tipoEdificio == "OBJETO" && registroActivo && !abrirParaEscribir(registroErrores_, rutaErrores))
    parar(3, "No se puede crear el fichero " + rutaErrores);

  // The site: a latitude, a reference meridian and an altitude of the Earth.
  if (lector.leerReal("LONGITUD-DE-REFERENCIA", longitudReferencia) != 0)
    longitudReferencia = defectos ? defectos->longitudReferencia : longitudSinDefectos;
  if (lector.leerReal("LATITUDE", latitud) != 0) latitud = 40.0f;
  if (lector.leerReal("ALTITUDE", altitud) != 0) altitud = -99.0f;
  invertirLongitud = longitudReferencia >= -30.0f && longitudReferencia <= 30.0f;
  // Steps of a second to an hour.
  if (lector.leerReal("TIME-STEP", pasoTiempo) != 0) pasoTiempo = 3600.0f;
  if (lector.leerEntero("NUM-HORAS", numeroHoras) != 0)
    numeroHoras = defectos ? defectos->numeroHoras : horasSinDefectos;

  // The run period: a start and an end date of the 365-day year, the start
  // not after the end.  The start is BEGIN-DAY and BEGIN-MONTH, as the input
  // files write it (START-DAY and START-MONTH are read too); any of the four
  // dates in the input makes the dates decide the length.
  bool porFechas = false;
  const auto fecha = [&](std::initializer_list<const char*> claves, int& valor, int defecto) {
    for (const char* clave : claves)
      if (lector.leerEntero(clave, valor) == 0) {
        porFechas = true;
        return std::string(clave);
      }
    valor = defecto;
    return std::string(*claves.begin()) + " (no dado)";
  };
  const std::string claveDiaInicio = fecha({"BEGIN-DAY", "START-DAY"}, diaInicio, 1);
  const std::string claveMesInicio = fecha({"BEGIN-MONTH", "START-MONTH"}, mesInicio, 1);
  const std::string claveDiaFin = fecha({"END-DAY"}, diaFin, 31);
  const std::string claveMesFin = fecha({"END-MONTH"}, mesFin, 12);
  const auto comprobarFecha = [](const std::string& claveDia, int dia, const std::string& claveMes, int mes) {
    if (!(mes >= 1 && mes <= 12))
      parar(3, "Periodo de cálculo mal definido: " + claveMes + " " + std::to_string(mes) + " no es un mes");
    if (!(dia >= 1 && dia <= diasMes[std::size_t(mes - 1)]))
      parar(3, "Periodo de cálculo mal definido: " + claveDia + " " + std::to_string(dia) + " no es un día del mes " +
                   std::to_string(mes));
  };
  comprobarFecha(claveDiaInicio, diaInicio, claveMesInicio, mesInicio);
  comprobarFecha(claveDiaFin, diaFin, claveMesFin, mesFin);
  const auto textoFecha = [](int dia, int mes) { return std::to_string(dia) + "/" + std::to_string(mes); };
  const std::string inicio = textoFecha(diaInicio, mesInicio), fin = textoFecha(diaFin, mesFin);

  diaInicio = diaDelAnio(diaInicio, mesInicio);
  primeraHora = 24 * diaInicio - 24;
  diaFin = diaDelAnio(diaFin, mesFin);
  if (diaFin < diaInicio)
    parar(3, "Periodo de cálculo mal definido: empieza el " + inicio + " y termina antes, el " + fin);
  ultimaHora = 24 * diaFin - 1;
  if (porFechas) numeroHoras = ultimaHora - primeraHora + 1;
  if (!(numeroHoras >= 1 && primeraHora + numeroHoras <= 8760))
    parar(3, "Periodo de cálculo mal definido: NUM-HORAS " + std::to_string(numeroHoras) +
                 " no cabe en el año (1 a 8760 horas)");
  ultimaHora = primeraHora + numeroHoras - 1;
  numeroPasos = static_cast<float>(numeroHoras) / (pasoTiempo / 3600.0f);

  leerMeses(lector, "HEATING-PERIOD", mesesCalefaccion, {1, 2, 12});
  leerMeses(lector, "COOLING-PERIOD", mesesRefrigeracion, {6, 7, 8, 9});

  temporadaCalefaccion = crearVectorHorario(numeroHoras);
  for (int h = 0; h < static_cast<int>(temporadaCalefaccion.size()); ++h)
    temporadaCalefaccion[h] = esMesCalefaccion(h) ? 1.0f : 0.0f;
}

void Global2::ponPrograma(const std::string& texto) { programa = texto; }

void Global2::fijarAltitud(float valor) {
  if (altitud == -99.0f) altitud = valor;
  const float rocp = defectos_ ? defectos_->rocp : 0.0f;
  const double escala = std::exp(-0.0001219755 * altitud);
  rocpSitio = rocp * static_cast<float>(escala);
  presionSitio = static_cast<float>(101325.0 * escala);
}

// ---------------------------------------------------------------------------
// Calendar

namespace {

// The month (0-11) of each day of the year.
constexpr std::array<unsigned char, 365> mesDelDia = [] {
  std::array<unsigned char, 365> m{};
  int k = 0;
  for (int d = 0; d < 365; ++d) {
    while (d >= Global2::finMes[std::size_t(k)]) ++k;
    m[std::size_t(d)] = static_cast<unsigned char>(k);
  }
  return m;
}();

} // namespace

void Global2::dameHoraDiaMes(int horaAnio, int& hora, int& dia, int& mes) {
  if (horaAnio >= 8760) horaAnio -= 8760;
  else if (horaAnio < 0) horaAnio += 8760;
  const int diaAnio = horaAnio / 24;
  hora = horaAnio % 24;
  if (diaAnio >= 0 && diaAnio < 365) {
    mes = mesDelDia[std::size_t(diaAnio)];
    dia = mes == 0 ? diaAnio : diaAnio - finMes[std::size_t(mes - 1)];
    return;
  }
  if (diaAnio < finMes[0]) {
    mes = 0;
    dia = diaAnio;
    return;
  }
  mes = 11;
  for (int k = 1; k < 12; ++k) {
    if (diaAnio < finMes[k]) {
      mes = k;
      break;
    }
  }
  dia = diaAnio - finMes[mes - 1];
}

int Global2::diaDelAnio(int dia, int mes) { return dia + (mes >= 2 && mes <= 12 ? finMes[mes - 2] : 0); }

void Global2::horaDelAnio(float& salida, float hora, int dia, int mes) {
  salida = 24.0f * static_cast<float>(diaDelAnio(dia, mes) - 1) + hora;
}

bool Global2::esMesCalefaccion(int h) const {
  int hora, dia, mes;
  dameHoraDiaMes(h + primeraHora, hora, dia, mes);
  return mesesCalefaccion[mes] == 1;
}

bool Global2::esMesRefrigeracion(int h) const {
  int hora, dia, mes;
  dameHoraDiaMes(h + primeraHora, hora, dia, mes);
  return mesesRefrigeracion[mes] == 1;
}

bool Global2::esDiaCalefaccion(int h) const {
  // The heating flags looked up by the day of the month; the days past the
  // twelfth have no flag and do not heat.
  int hora, dia, mes;
  dameHoraDiaMes(h + primeraHora, hora, dia, mes);
  return dia >= 0 && dia < 12 && mesesCalefaccion[dia] == 1;
}

Global2::ClasePrograma Global2::clasificarPrograma() const {
  if (programa == "PUNTA") clasePrograma_ = ClasePrograma::punta;
  else if (programa == "DEMANDA") clasePrograma_ = ClasePrograma::demanda;
  else if (programa == "VATRO") clasePrograma_ = ClasePrograma::vatro;
  else if (programa == "temudaro") clasePrograma_ = ClasePrograma::temudaro;
  else clasePrograma_ = ClasePrograma::otro;
  programaClasificado_ = programa;
  programaLeido_ = true;
  return clasePrograma_;
}

bool Global2::esCalefaccion(int h) const { return esCalefaccion(clasePrograma(), h); }

void Global2::sonCalefaccion(int t0, int n, bool* salida) const {
  const ClasePrograma clase = clasePrograma();
  for (int i = 0; i < n; ++i) salida[i] = esCalefaccion(clase, t0 + i);
}

bool Global2::esCalefaccion(ClasePrograma clase, int h) const {
  if (clase == ClasePrograma::punta || clase == ClasePrograma::demanda || clase == ClasePrograma::vatro) {
    if (h >= 0 && h < static_cast<int>(temporadaCalefaccion.size())) return temporadaCalefaccion[h] == 1.0f;
    return esMesCalefaccion(h);
  }
  if (clase == ClasePrograma::temudaro && numeroHoras < 8760) return esDiaCalefaccion(h);
  return esMesCalefaccion(h);
}

// ---------------------------------------------------------------------------
// Error log, stops and notices

void Global2::escribirError(const std::string& texto) {
  if (tipoEdificio == "OBJETO" && !cerrado_) escribirEnRegistroErrores(texto);
}

// Each entry of the error log starts on a line of its own: notices are
// written without a line end, and a later notice or the verdict would
// otherwise run on in the same line.  A log of one entry keeps its bytes.
bool Global2::escribirEnRegistroErrores(const std::string& texto) {
  if (texto.empty()) return registroErrores_.is_open();
  const bool separar = registroErrores_.is_open() && errorSinFinDeLinea_ && texto.front() != '\n';
  if (!escribirEn(registroErrores_, separar ? "\n" + texto : texto)) return false;
  errorSinFinDeLinea_ = texto.back() != '\n';
  return true;
}

void Global2::registrarParada(const ParadaMotor& parada) {
  if (!parada.texto().empty()) escribirError(parada.texto());
  cerrarSinVeredicto();
}

namespace {

std::string mensajeCalculo(const std::string& detalle) {
  std::string texto = Error::componerErrorMotor(35, detalle).texto;
  while (!texto.empty() && (texto.back() == '\n' || texto.back() == ' ')) texto.pop_back();
  return texto;
}

} // namespace

void Global2::errorCalculo(const std::string& detalle) {
  errorCalculo_ = true;
  escribirError(mensajeCalculo(detalle));
}

void Global2::pararCalculo(const std::string& detalle) {
  errorCalculo_ = true;
  parar(3, mensajeCalculo(detalle));
}

void Global2::abortar(int codigo) {
  cerrarSinVeredicto();
  throw ParadaMotor(codigo);
}

void Global2::terminarConVeredicto(int codigo) {
  if (errorCalculo_) abortar(3);
  if (registroActivo && !cerrado_) escribirVeredicto();
  cerrarSinVeredicto();
  throw ParadaMotor(codigo);
}

void Global2::cerrarSinVeredicto() {
  cerrado_ = true;
  cerrarRegistros();
}

void Global2::avisoRequisito(bool ok, const std::string& texto, int clase) {
  if (ok) return;
  requisitoIncumplido = true;
  if (clase < 0 || clase >= clasesAviso) return;
  auto& lista = avisos_[clase];
  for (const auto& t : lista)
    if (t == texto) return;
  lista.push_back(texto);
}

int Global2::numeroAvisos(int clase) const {
  return clase >= 0 && clase < clasesAviso ? static_cast<int>(avisos_[clase].size()) : 0;
}

const std::vector<std::string>& Global2::avisosClase(int clase) const { return avisos_.at(clase); }

bool Global2::escribirVeredicto() {
  cerrado_ = true;
  // Nothing to report before the run settings were read.
  if (tipoEdificio != "OBJETO" || rutaRequisitos.empty()) return true;
  cambiarExtension(rutaRequisitos, "log");
  // The requirement log first: the error log's verdict only once the
  // notices behind it are on disk.
  bool ok = abrirParaEscribir(registroRequisitos_, rutaRequisitos);
  if (!requisitoIncumplido) {
    ok = ok && escribirEn(registroRequisitos_, "CUMPLE");
    if (registroRequisitos_.is_open()) registroRequisitos_.close();
    ok = ok && !registroRequisitos_.fail();
    ok = ok && escribirEnRegistroErrores("CUMPLE");
  } else {
    for (int c = 0; ok && c < clasesAviso; ++c)
      for (const auto& t : avisos_[c])
        ok = ok && escribirEn(registroRequisitos_, t + ", \"" + etiquetasAviso[c] + "\"\n");
    ok = ok && escribirEn(registroRequisitos_, "NO CUMPLE");
    if (registroRequisitos_.is_open()) registroRequisitos_.close();
    ok = ok && !registroRequisitos_.fail();
    ok = ok && escribirEnRegistroErrores("NO CUMPLE");
  }
  cerrarRegistros();
  return ok && !registroErrores_.fail();
}

void Global2::escribirVeredictoFinal() {
  if (!registroActivo || cerrado_) return;
  if (errorCalculo_) abortar(3);
  if (escribirVeredicto()) return;
  // What was written goes: a run without its whole verdict has none.
  const std::string texto = "No se puede escribir el veredicto en " + rutaErrores + " y " + rutaRequisitos;
  std::error_code ec;
  std::filesystem::remove(plataforma::rutaParaEscribir(rutaRequisitos), ec);
  plataforma::escribirTexto(rutaErrores, texto);
  parar(3, texto);
}

void Global2::cerrarRegistros() {
  if (registroRequisitos_.is_open()) registroRequisitos_.close();
  if (registroErrores_.is_open()) registroErrores_.close();
}

} // namespace motor
