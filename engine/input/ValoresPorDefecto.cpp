#include "engine/input/ValoresPorDefecto.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Numerico.h"
#include "engine/base/ParadaMotor.h"
#include "engine/input/LeerBDL.h"
#include "engine/input/Vocabulario.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"

namespace motor {

namespace {

// Reads of one file: keys with a default keep the field's value when they
// are missing; required keys stop the run when they are missing.
class Lectura {
 public:
  explicit Lectura(LeerBDL& lector) : lector_(lector) {}

  bool real(const char* clave, float& valor) {
    if (esNombreParcial(clave)) return realPalabra(clave, valor);
    return lector_.leerReal(clave, valor) == 0;
  }
  bool entero(const char* clave, int& valor) { return lector_.leerEntero(clave, valor) == 0; }
  bool cadena(const char* clave, std::string& valor) { return lector_.leerCadena(clave, valor) == 0; }

  void real(const char* clave, float& valor, bool requerido) { exigir(real(clave, valor) || !requerido, clave); }
  void entero(const char* clave, int& valor, bool requerido) { exigir(entero(clave, valor) || !requerido, clave); }
  void cadena(const char* clave, std::string& valor, bool requerido) {
    exigir(cadena(clave, valor) || !requerido, clave);
  }

 private:
  static void exigir(bool ok, const char* clave) {
    if (ok) return;
    std::string nombre = clave;
    while (!nombre.empty() && (nombre.back() == ' ' || nombre.back() == '=')) nombre.pop_back();
    parar(3, "Falta " + nombre + " en el fichero de valores por defecto");
  }
  // Names that the file's longer names hold (HCINT in HCINT-HOR, GROUND-R in
  // GROUND-REFLECTANCE, PERMEABILIDAD in DELTAP-ENSAYO-PERMEABILIDAD, ...):
  // they are read as a word of their own, so that a file without them does
  // not give them the longer name's value.
  static bool esNombreParcial(const std::string& clave) {
    return clave == "HCINT" || clave == "HRINT" || clave == "GROUND-R" || clave == "GROUND-L" ||
           clave == "PERMEABILIDAD";
  }
  bool realPalabra(const std::string& clave, float& valor) const {
    const std::string& t = lector_.texto();
    if (!lector_.existe()) return false;
    for (std::size_t p = t.find(clave); p != std::string::npos; p = t.find(clave, p + 1)) {
      const std::size_t fin = p + clave.size();
      const bool antes = p == 0 || t[p - 1] == ' ' || t[p - 1] == '\n' || t[p - 1] == '\t';
      const bool despues = fin == t.size() || t[fin] == ' ' || t[fin] == '=' || t[fin] == '\n' || t[fin] == '\t';
      if (!antes || !despues) continue;
      const std::size_t igual = t.find('=', fin);
      if (igual == std::string::npos) return false;
      // The value is the word after the "=", a whole plain number, as the
      // reader takes every number ("12abc", "0,5", "nan" are none).
      const std::size_t a = t.find_first_not_of(' ', igual + 1);
      const std::size_t b = a == std::string::npos ? a : t.find_first_of(" \t\r\n", a);
      const std::string palabra = a == std::string::npos ? std::string() : t.substr(a, b == std::string::npos ? b : b - a);
      double v = 0.0;
      if (!plataforma::convertirDecimalC(palabra, v) || !(std::fabs(v) <= 3.4028234663852886e38))
        parar(3, "Valor numérico no válido en " + clave + ": " + palabra);
      lector_.comprobarValor(clave, v);
      valor = static_cast<float>(v);
      return true;
    }
    return false;
  }

  LeerBDL& lector_;
};

constexpr bool requerido = true;
constexpr bool opcional = false;

} // namespace

void ValoresPorDefecto::quitarComillas(std::string& texto) {
  if (texto.empty() || texto[0] != '"') return;
  std::size_t fin = texto.find('"', 1);
  texto = texto.substr(1, fin == std::string::npos ? std::string::npos : fin - 1);
}

ValoresPorDefecto::ValoresPorDefecto(const std::string& ruta) {
  LeerBDL lector(ruta);
  if (lector.dameTexto() == nullptr) parar(3, "No se encuentra: " + ruta);
  // Every key and record kind one the file holds (a misspelt one would
  // leave its default), every junction row one of its name, every number
  // within its key's limits, named with its line.
  lector.ponFichero(clavesMotor::Fichero::Defectos);
  std::string bruto;
  if (plataforma::leerTexto(ruta, bruto)) {
    comprobarVocabulario(bruto, ruta, true);
    comprobarNombres(bruto, ruta);
    comprobarValores(bruto, ruta, clavesMotor::Fichero::Defectos);
  }
  Lectura l(lector);

  l.real("LONGITUD-DE-REFERENCIA", longitudReferencia, opcional);
  // Without automatic shutters the shutter values leave a window as it is;
  // a file that names the shutters must give all three values.
  if (l.cadena("AUTOMATIC-SHUTTER", automaticShutter)) {
    l.real("SHUTTER-TRANSMITTANCE-MULTIPLIER-SUMMER", shutterTransmittanceMultiplierSummer, requerido);
    l.real("SHUTTER-CONDUCTANCE-FACTOR", shutterConductanceFactor, requerido);
    l.real("SHUTTER-PERCENTAGE", shutterPercentage, requerido);
  }
  l.real("ABS-CORTA", absCorta, opcional);
  l.real("EMISIVIDAD", emisividad, opcional);
  l.real("ROCP", rocp, requerido);
  l.real("DELTAT", deltat, requerido);
  l.real("FURN-CP", furnCp, requerido);
  l.real("FURN-FRACTION", furnFraction, requerido);
  l.real("FURN-WEIGHT", furnWeight, requerido);
  l.entero("MAX-DEN", maxDen, requerido);
  l.entero("MIN-NUM", minNum, requerido);
  l.entero("MAX-NUM", maxNum, requerido);
  l.real("HCINT", hcint, requerido);
  l.real("HRINT", hrint, requerido);
  l.real("HCINT-HOR", hcintHor, requerido);
  l.real("HRINT-HOR", hrintHor, requerido);
  l.real("HPINT", hpint, requerido);
  l.real("HPOUT", hpout, requerido);
  l.entero("NINT-WF", nintWf, requerido);
  l.real("ALTURA-FORJADO", alturaForjado, opcional);
  l.real("DELTAP-ENSAYO-PERMEABILIDAD", deltapEnsayoPermeabilidad, opcional);
  l.real("PERMEABILIDAD", permeabilidad, opcional);
  l.real("VAPOUR-DIFFUSIVITY-FACTOR", vapourDiffusivityFactor, opcional);
  l.entero("NUM-HORAS", numeroHoras, requerido);
  l.entero("NUM-PUN-VEN", numPunVen, requerido);
  l.entero("NUM-PUN-MUR", numPunMur, requerido);
  l.real("HCEXT", hcext, requerido);
  l.real("FF-SKY-C", ffSkyC, requerido);
  hrextDado = l.real("HREXT", hrext) ? 'S' : 'N';
  l.entero("DISCR-FI", discrFi, requerido);
  l.entero("DISCR-TE", discrTe, requerido);
  l.real("GROUND-REFLECTANCE", groundReflectance, requerido);
  l.cadena("SPACER-TYPE", spacerType, requerido);
  l.real("FRAME-WIDTH", frameWidth, requerido);
  l.real("FRAME-ABS", frameAbs, requerido);
  l.real("FRAME-CONDUCT", frameConduct, requerido);
  l.real("RH-MAX", rhMax, requerido);
  l.real("RH-MIN", rhMin, requerido);
  l.entero("JET-PARTITION", jetPartition, requerido);
  l.entero("CROSS-PARTITION", crossPartition, requerido);
  l.real("AIR-TEMPERATURE", airTemperature, requerido);
  std::string traza;
  if (l.cadena("ZONAL-TRACE", traza)) zonalTrace = traza == "YES";
  l.entero("X-PARTITION", xPartition, requerido);
  l.entero("Y-PARTITION", yPartition, requerido);
  l.entero("Z-PARTITION", zPartition, requerido);
  l.real("RV_PARTITION", rvPartition, opcional);
  l.entero("PILARES-POR-ZONA", pilaresPorZona, requerido);
  l.real("GROUND-K", groundK, opcional);
  l.real("GROUND-L", groundL, opcional);
  l.real("GROUND-SH", groundSh, opcional);
  l.real("GROUND-RO", groundRo, opcional);
  l.real("GROUND-R", groundR, opcional);
  l.real("GROUND-RV", groundRv, opcional);
  l.real("GROUND-EIT", groundEit, opcional);
  l.real("GROUND-L2DSTEADY", groundL2dsteady, opcional);
  l.real("GROUND-ZGROUND", groundZground, opcional);
  l.real("GROUND-HEIGHT", groundHeight, opcional);
  l.real("TINIFINITEDIFFERENCES =", tinifinitedifferences, opcional);
  l.real("TAUMUROANCHO =", taumuroancho, opcional);
  l.entero("NFRMUROS =", nfrmuros, opcional);
  l.real("EIGENRATIO =", eigenratio, opcional);

  std::string particiones;
  if (l.cadena("INTERNAL-PARTITIONS = ", particiones)) {
    particionesSobrescritas = particiones == "DEFAULT-OVERWRITTEN";
    particionesAnadidas = particiones == "DEFAULT-ADDED";
    particionesPropias = !particionesSobrescritas && !particionesAnadidas;
  }
  // The partition surfaces default to the surfaces' own values read above.
  absPartition = absCorta;
  emiPartition = emisividad;
  l.real("ABS_PARTITION = ", absPartition, opcional);
  l.real("EMI_PARTITION = ", emiPartition, opcional);
  l.real("CON_PARTITION = ", conPartition, opcional);
  l.real("TH_PARTITION = ", thPartition, opcional);
  l.real("DEN_PARTITION = ", denPartition, opcional);
  l.real("SH_PARTITION = ", shPartition, opcional);
  l.real("RES_PARTITION = ", resPartition, opcional);
  l.cadena("TYPE_PARTITION = ", typePartition, opcional);
  if (typePartition == "U-VALUE") l.real("U_PARTITION = ", uPartition, opcional);
  l.real("LINEAR-THERMAL-TRANSMITTANCE = ", linearThermalTransmittance, requerido);
  l.entero("MULTIPLICADOR-CONTORNOS = ", multiplicadorContornos, opcional);
  std::string varias;
  severalOptions = l.cadena("SEVERAL-OPTIONS = ", varias) && varias == "YES";
  l.real("TOLERANCIA-PTL = ", toleranciaPtl, opcional);
  l.real("TOL-HOR-FRENTE-FORJADO = ", tolHorFrenteForjado, opcional);

  if (lector.leerListaCadenas("NO-HABITABLES", noHabitables) < 0) noHabitables.clear();

  l.real("DEMANDA-MINIMA-CALEFACCION", demandaMinimaCalefaccion, opcional);
  l.real("DEMANDA-MINIMA-REFRIGERACION", demandaMinimaRefrigeracion, opcional);
  l.cadena("STOP-AFTER-MINIMUM-REQUIREMENTS", stopTrasRequisitos, opcional);

  l.real("ANCHO-P", anchoP, requerido);
  l.real("ANCHO-V", anchoV, requerido);
  l.real("ALTO-P", altoP, requerido);
  l.real("ALTO-V", altoV, requerido);
  l.real("CD-P", cdP, requerido);
  l.real("CD-V", cdV, requerido);
  l.real("H0", h0, requerido);
  l.real("ARF-P", arfP, requerido);
  l.real("ARF-V", arfV, requerido);
  l.real("LONG-LEAK", longLeak, requerido);
  l.real("C-LEAK", cLeak, requerido);
  l.real("N-LEAK", nLeak, requerido);
  l.real("H-LEAK", hLeak, requerido);
  l.real("SUP-CR", supCr, requerido);
  l.real("C-CR", cCr, requerido);
  l.real("N-CR", nCr, requerido);
  l.real("H-CR", hCr, requerido);

  // Default thermal bridges: each read through its own object reader, so a
  // "SET-DEFAULT FOR THERMAL-BRIDGE" block supplies the keys it lacks.
  puentesTermicos.resize(std::max(0, lector.contarObjetos("THERMAL-BRIDGE")));
  lector.reiniciar();
  for (auto& puente : puentesTermicos) {
    lector.siguienteNombre(puente.nombre, "THERMAL-BRIDGE");
    LeerBDL objeto(lector, "THERMAL-BRIDGE", puente.nombre);
    Lectura o(objeto);
    o.real("TTL =", puente.ttl);
    o.real("FRSI =", puente.frsi);
    o.real("ANGLE-MIN =", puente.angleMin);
    o.real("ANGLE-MAX =", puente.angleMax);
    o.cadena("TYPE =", puente.type);
    o.cadena("PARTITION =", puente.partition);
  }
}

} // namespace motor
