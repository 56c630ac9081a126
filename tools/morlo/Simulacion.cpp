#include "tools/morlo/Simulacion.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "tools/morlo/Aborto.h"
#include "tools/morlo/Clima.h"
#include "tools/morlo/Entrada.h"
#include "tools/morlo/Generadores.h"
#include "tools/morlo/Psicrometria.h"
#include "tools/morlo/ResumenZonas.h"

namespace morlo {

namespace ps = psicrometria;

namespace {

constexpr int kHoras = Clima::kHoras;
// An hour counts as not covered when more than this is not delivered (W).
constexpr double kTolerancia = 1.0;
// The indoor air that the cooling coils see: the set point at 50 %.
constexpr double kHumedadInterior = 0.5;
// The air around the storage tanks (C).
constexpr double kAmbienteAcumulador = 20.0;
// Water: kJ/(kg K), a litre taken as a kilogram.
constexpr double kCalorEspecificoAgua = 4.182;

// A system's service of one zone, its terminal units taken together.
struct Atencion {
  int zona = -1;
  bool calor = false, frio = false;
  double capCalor = kSinLimite, capFrio = kSinLimite, capFrioSensible = kSinLimite;  // W
  double ventilacion = 0;   // m3/h of outdoor air
  double recuperacion = 0;  // sensible efficiency of the heat recovery
  double impulsion = 0;     // m3/h of supply air (free cooling)
  int gratuito = 0;         // free cooling: 0 none, 1 by temperature, 2 by enthalpy
};

struct Preparado {
  std::vector<std::unique_ptr<Generador>> generadores;
  std::vector<Atencion> atenciones;
  bool tieneACS = false;
  std::array<double, 24> acs{};  // W of hot water at each hour of the day, after the solar share
  double multiplicadorACS = 1;
  double perdidaAcumulador = 0;  // W
  Servicio servicioAcumulador = kACS;
  double tImpulsionCalor = 60, tImpulsionACS = 60;
};

struct Necesidad {
  double calor = 0, frioSensible = 0, frioLatente = 0;  // W
  double tCalor = 20, tFrio = 25;                       // set points of the hour
};

struct Carga {
  Servicio servicio;
  double resto;  // W still to deliver
  double multiplicador;
  double parte = 0;
};

struct CargaFrio {
  double sensible, latente, multiplicador;
};

std::string sistema(int n) { return "Sistema " + std::to_string(n); }
std::string unidad(int sistemaN, int unidadN) {
  return sistema(sistemaN) + ", unidad " + std::to_string(unidadN);
}

int buscarZona(const std::vector<ZonaResumen>& zonas, const std::string& nombre) {
  for (std::size_t i = 0; i < zonas.size(); ++i)
    if (zonas[i].nombre == nombre) return static_cast<int>(i);
  return -1;
}

void anadir(Preparado& p, const Atencion& a) {
  for (Atencion& b : p.atenciones)
    if (b.zona == a.zona) {
      // Units of one system in one zone add up.
      if (a.calor) b.capCalor = b.calor ? b.capCalor + a.capCalor : a.capCalor;
      if (a.frio) {
        b.capFrio = b.frio ? b.capFrio + a.capFrio : a.capFrio;
        b.capFrioSensible = b.frio ? b.capFrioSensible + a.capFrioSensible : a.capFrioSensible;
      }
      b.calor = b.calor || a.calor;
      b.frio = b.frio || a.frio;
      b.ventilacion += a.ventilacion;
      b.impulsion += a.impulsion;
      return;
    }
  p.atenciones.push_back(a);
}

class Preparacion {
 public:
  Preparacion(const Entrada& e, const std::vector<ZonaResumen>& z, std::vector<std::string>& r)
      : entrada(e), zonas(z), registro(r) {}

  Preparado preparar(const Sistema& s, int numero) {
    Preparado p;
    const Elemento* acumulador = nullptr;
    for (const Elemento& eq : s.equipos) {
      if (auto g = crearGenerador(eq, entrada)) p.generadores.push_back(std::move(g));
      else acumulador = &eq;
    }
    const std::string& k = s.etiqueta;
    const Campos& c = s.campos;
    const bool multizona = k != "SIS_UNIZONA" && k != "SIS_ACS" && k != "SIS_MIXTO";
    if (multizona && c.tiene("multiplicador") && c.numero("multiplicador") != 1.0)
      registro.push_back(sistema(numero) + ": su multiplicador propio no se aplica; cada zona cuenta con el suyo");
    if (k == "SIS_UNIZONA") {
      const Generador& g = generador(p);
      Atencion a;
      a.zona = zona(c.texto("zona"), numero, 1, c.tiene("multiplicador") ? std::optional(c.numero("multiplicador"))
                                                                      : std::nullopt);
      a.calor = g.daCalor();
      a.frio = g.daFrio();
      a.ventilacion = c.numero("vVentilacion", 0.0);
      if (a.zona >= 0) anadir(p, a);
    } else if (k == "SIS_MULTIZONA_ED" || k == "SIS_MULTIZONA_ED2") {
      const Generador& g = generador(p);
      unidades(s, numero, "UT_ED_UnidadInterior", [&](const Elemento& u, Atencion& a) {
        a.capCalor = 1000.0 * u.campos.numero("capCalNom");
        a.capFrio = 1000.0 * u.campos.numero("capTotRefNom");
        a.capFrioSensible = 1000.0 * u.campos.numero("capSenRefNom");
        a.calor = a.capCalor != 0.0 && g.daCalor();
        a.frio = a.capFrio != 0.0 && g.daFrio();
        a.ventilacion = u.campos.numero("vVentilacion", 0.0);
      }, p);
    } else if (k == "SIS_MULTIZONA_CD" || k == "SIS_MULTIZONA_CD2") {
      conductos(s, numero, p);
    } else if (k == "SIS_CAL_MULTIZONA_AGUA" || k == "SIS_MIXTO") {
      if (!generador(p).daCalor()) abortar("Un sistema de calefacción por agua no tiene generador de calor");
      unidades(s, numero, "UT_AguaCaliente", [](const Elemento& u, Atencion& a) {
        a.calor = true;
        a.capCalor = 1000.0 * u.campos.numero("capNom");
      }, p);
      p.tImpulsionCalor = c.numero(k == "SIS_MIXTO" ? "tImpulsionCal" : "tImpulsion", 60.0);
      if (k != "SIS_MIXTO") p.servicioAcumulador = kCalefaccion;
    } else if (k != "SIS_ACS") {
      abortar("Un sistema de la entrada es de un tipo desconocido");
    }
    if (k == "SIS_ACS" || k == "SIS_MIXTO") aguaCaliente(s, p);
    if (acumulador) {
      const double ua = acumulador->campos.numero("UA");
      const double consigna = acumulador->campos.numero("tConsignaBaja");
      p.perdidaAcumulador = std::max(0.0, ua * (consigna - kAmbienteAcumulador));
    }
    return p;
  }

 private:
  static const Generador& generador(const Preparado& p) {
    if (p.generadores.empty()) abortar("Un sistema no tiene equipo generador");
    return *p.generadores.front();
  }

  // The zone of a system's unit in the summary, or -1 (logged).  A unit's
  // multiplier that differs from its zone's is logged: the zone's counts.
  int zona(const std::string& nombre, int numero, int orden, std::optional<double> multiplicador) {
    const int z = buscarZona(zonas, nombre);
    if (z < 0) {
      registro.push_back(unidad(numero, orden) + ": su zona no está en el resumen de zonas; no tiene carga");
    } else if (multiplicador && *multiplicador != zonas[static_cast<std::size_t>(z)].multiplicador) {
      registro.push_back(unidad(numero, orden) + ": su multiplicador no es el de su zona; se usa el de la zona");
    }
    return z;
  }

  template <class Rellenar>
  void unidades(const Sistema& s, int numero, const char* etiqueta, Rellenar rellenar, Preparado& p) {
    int i = 0;
    for (const Elemento& u : s.unidades) {
      ++i;
      if (u.etiqueta != etiqueta) {
        registro.push_back(unidad(numero, i) + ": no es de las que sirve su sistema; no se usa");
        continue;
      }
      Atencion a;
      a.zona = zona(u.campos.texto("zona"), numero, i,
                    u.campos.tiene("multiplicador") ? std::optional(u.campos.numero("multiplicador")) : std::nullopt);
      rellenar(u, a);
      if (a.zona >= 0) anadir(p, a);
    }
  }

  // Ducted systems: the outdoor air shared among the units by their supply
  // air; with return air (the second kind) the outdoor air is the supply
  // that does not return, recovered and used for free cooling as the
  // system says.
  void conductos(const Sistema& s, int numero, Preparado& p) {
    const Generador& g = generador(p);
    const Campos& c = s.campos;
    const bool retorno = s.etiqueta == "SIS_MULTIZONA_CD2";
    double suma = 0;
    for (const Elemento& u : s.unidades)
      if (u.etiqueta == "UT_ImpulsionAire") suma += u.campos.numero("vImpulsionNom");
    const double exterior =
        retorno ? std::max(0.0, suma - c.numero("vRetorno", 0.0)) : c.numero("vVentilacion", 0.0);
    if (!(suma > 0.0) && exterior > 0.0)
      registro.push_back(sistema(numero) + ": sus unidades no impulsan aire; su aire exterior no llega a sus zonas");
    double recuperacion = 0;
    int gratuito = 0;
    if (retorno) {
      if (c.texto("recuperacionCalor") != "No tiene") recuperacion = c.numero("eficienciaRecuperador", 0.0);
      if (!(recuperacion >= 0.0 && recuperacion <= 1.0))
        abortar("La eficiencia de un recuperador de calor no está entre 0 y 1");
      const std::string libre = c.texto("enfriamientoGratuito");
      gratuito = libre == "No tiene" || libre.empty() ? 0 : libre == "Control por temperatura" ? 1 : 2;
    }
    unidades(s, numero, "UT_ImpulsionAire", [&](const Elemento& u, Atencion& a) {
      a.calor = g.daCalor();
      a.frio = g.daFrio();
      a.impulsion = u.campos.numero("vImpulsionNom");
      a.ventilacion = suma > 0.0 ? exterior * a.impulsion / suma : 0.0;
      a.recuperacion = recuperacion;
      a.gratuito = gratuito;
    }, p);
  }

  // Hot water: the demands' litres × 4.182 × (use − mains) a day, spread
  // over the day by their profiles, less the solar share.
  void aguaCaliente(const Sistema& s, Preparado& p) {
    bool calienta = false;
    for (const auto& g : p.generadores) calienta = calienta || g->daCalor();
    if (!calienta) abortar("Un sistema de agua caliente no tiene generador de calor");
    const Campos& c = s.campos;
    p.tieneACS = true;
    p.multiplicadorACS = c.numero("multiplicador", 1.0);
    p.tImpulsionACS = c.numero(s.etiqueta == "SIS_MIXTO" ? "tImpulsionACS" : "tImpulsion", 60.0);
    const double solar = c.numero("porcentajeES", 0.0);
    if (!(solar >= 0.0 && solar <= 100.0)) abortar("La contribución solar de un sistema no está entre 0 y 100");
    for (const Elemento& d : s.demandas) {
      const std::array<double, 24>* perfil = entrada.perfil(d.campos.texto("perfilDiario"));
      if (!perfil) abortar("Falta en la entrada el perfil diario de una demanda de agua caliente");
      double suma = 0;
      for (double f : *perfil) suma += f;
      if (!(suma > 0.0)) abortar("Un perfil diario no reparte nada");
      const double litros = d.campos.numero("conACSDiario") * d.campos.numero("multiplicador", 1.0);
      const double salto = d.campos.numero("TUso") - d.campos.numero("TRed");
      if (salto < 0.0) abortar("Una demanda de agua caliente tiene el agua de red más caliente que la de uso");
      const double diarioWh = litros * kCalorEspecificoAgua * salto / 3.6;
      for (std::size_t h = 0; h < 24; ++h) p.acs[h] += diarioWh * (*perfil)[h] / suma * (1.0 - solar / 100.0);
    }
  }

  const Entrada& entrada;
  const std::vector<ZonaResumen>& zonas;
  std::vector<std::string>& registro;
};

// What a zone needs this hour.  Heating hours: the heating is available
// and the zone needs heat (or floats with the outdoor air below the set
// point); cooling hours the same way.  The outdoor air of the system that
// gives the hour's service is brought to the set point, less what its
// recovery gives back; it is the space's ventilation coming in through the
// system, so it takes the place of as much of the outdoor air the load
// already carries (the summary's mass of the hour, at the zone's air
// temperature), and only what it brings beyond that is more air.  Free
// cooling takes the return air's share of its supply from outside.  (Only
// that system's air: the driver's default systems carry again the flow of
// the space's other systems.)
Necesidad necesidad(const ZonaResumen& z, int t, double T, double W, double cp, double v, const Atencion* calor,
                    const Atencion* frio) {
  const auto u = static_cast<std::size_t>(t);
  Necesidad n;
  const double S = z.sensible[u];
  n.tCalor = z.consignaCalefaccion[u];
  n.tFrio = z.consignaRefrigeracion[u];
  const bool horaCalor = z.calefaccion[u] && (S < 0.0 || (S == 0.0 && T < n.tCalor));
  const bool horaFrio = !horaCalor && z.refrigeracion[u] && (S > 0.0 || (S == 0.0 && T > n.tFrio));
  // The load's own outdoor air that a system's air of mass m takes the
  // place of, as the heat it brought into the zone (W).
  const auto sustituida = [&](double m) {
    const double carga = u < z.masaExterior.size() ? z.masaExterior[u] : 0.0;
    const double Tz = u < z.temperatura.size() ? z.temperatura[u] : T;
    return std::min(m, carga) * cp * (T - Tz);
  };
  if (horaCalor) {
    double q = -S;
    if (calor) {
      const double d = n.tCalor - T;
      const double masa = calor->ventilacion / 3600.0 / v;
      q += (d > 0.0 ? 1.0 - calor->recuperacion : 1.0) * masa * cp * d + sustituida(masa);
    }
    n.calor = std::max(0.0, q);
  } else if (horaFrio) {
    double q = S, latente = z.latente[u];
    if (frio) {
      const double wIn = ps::humedadEspecificaRelativa(n.tFrio, kHumedadInterior);
      const double masa = frio->ventilacion / 3600.0 / v;
      const double d = T - n.tFrio;
      q += (d > 0.0 ? 1.0 - frio->recuperacion : 1.0) * masa * cp * d - sustituida(masa);
      latente += masa * (W - wIn) * 1000.0 * (2501.0 + 1.86 * n.tFrio);
      const bool entalpiaMenor = ps::entalpia(T, W) < ps::entalpia(n.tFrio, wIn);
      if (frio->gratuito && T < n.tFrio && (frio->gratuito == 1 || entalpiaMenor))
        q -= std::max(0.0, frio->impulsion - frio->ventilacion) / 3600.0 / v * cp * (n.tFrio - T);
    }
    n.frioSensible = std::max(0.0, q);
    n.frioLatente = n.frioSensible > 0.0 ? std::max(0.0, latente) : 0.0;
  }
  return n;
}

Condiciones interior(Condiciones c, double t) {
  c.tSecaInterior = t;
  c.tHumedaInterior = ps::temperaturaHumeda(t, ps::humedadEspecificaRelativa(t, kHumedadInterior));
  return c;
}

void generarCalor(const Preparado& p, std::vector<Carga>& cargas, const Condiciones& c, ResultadoSistema& r,
                  std::array<bool, kServicios>& falta) {
  for (const auto& g : p.generadores) {
    if (!g->daCalor()) continue;
    double pendiente = 0;
    for (const Carga& k : cargas) pendiente += k.resto;
    if (!(pendiente > 0.0)) break;
    const double capacidad = g->capacidadCalor(c);
    double libre = capacidad, entregado = 0;
    for (Carga& k : cargas) {
      k.parte = std::min(k.resto, libre);
      libre -= k.parte;
      entregado += k.parte;
    }
    if (!(entregado > 0.0)) continue;
    const double consumo = g->consumoCalor(entregado, capacidad, c);
    for (Carga& k : cargas) {
      ResultadoServicio& s = r.servicios[k.servicio];
      s.final[g->energiaCalor()] += consumo * k.parte / entregado * k.multiplicador / 1000.0;
      s.cubierta += k.parte * k.multiplicador / 1000.0;
      k.resto -= k.parte;
    }
  }
  for (const Carga& k : cargas) {
    r.servicios[k.servicio].noCubierta += k.resto * k.multiplicador / 1000.0;
    if (k.resto > kTolerancia) falta[k.servicio] = true;
  }
}

void generarFrio(const Preparado& p, std::vector<CargaFrio>& cargas, const Condiciones& c, ResultadoSistema& r,
                 std::array<bool, kServicios>& falta) {
  ResultadoServicio& s = r.servicios[kRefrigeracion];
  for (const auto& g : p.generadores) {
    if (!g->daFrio()) continue;
    double sensible = 0, latente = 0;
    for (const CargaFrio& k : cargas) {
      sensible += k.sensible;
      latente += k.latente;
    }
    if (!(sensible + latente > 0.0)) break;
    const CapacidadFrio cap = g->capacidadFrio(c);
    const double ds = std::min({sensible, cap.sensible, cap.total});
    const double dl = std::min(latente, std::max(0.0, cap.total - ds));
    const double entregado = ds + dl;
    if (!(entregado > 0.0)) continue;
    const double fs = sensible > 0.0 ? ds / sensible : 0.0;
    const double fl = latente > 0.0 ? dl / latente : 0.0;
    const double consumo = g->consumoFrio(entregado, cap.total, c);
    for (CargaFrio& k : cargas) {
      const double parte = k.sensible * fs + k.latente * fl;
      s.final[g->energiaFrio()] += consumo * parte / entregado * k.multiplicador / 1000.0;
      s.cubierta += parte * k.multiplicador / 1000.0;
      k.sensible -= k.sensible * fs;
      k.latente -= k.latente * fl;
    }
  }
  for (const CargaFrio& k : cargas) {
    s.noCubierta += (k.sensible + k.latente) * k.multiplicador / 1000.0;
    if (k.sensible + k.latente > kTolerancia) falta[kRefrigeracion] = true;
  }
}

}  // namespace

double ResultadoServicio::finalTotal() const {
  double t = 0;
  for (const auto& [energia, kwh] : final) t += kwh;
  return t;
}

Resultado simular(const Entrada& entrada, const std::vector<ZonaResumen>& zonas, const Clima& clima,
                  std::vector<std::string>& registro) {
  Preparacion preparacion(entrada, zonas, registro);
  std::vector<Preparado> sistemas;
  Resultado r;
  for (std::size_t i = 0; i < entrada.sistemas.size(); ++i) {
    sistemas.push_back(preparacion.preparar(entrada.sistemas[i], static_cast<int>(i + 1)));
    r.sistemas.push_back({entrada.sistemas[i].nombre, {}});
  }

  // Each zone's heating and cooling go to the first system that gives it
  // them.
  const std::size_t nz = zonas.size();
  std::vector<const Atencion*> calor(nz, nullptr), frio(nz, nullptr);
  int doblesCalor = 0, doblesFrio = 0;
  for (std::size_t i = 0; i < sistemas.size(); ++i)
    for (const Atencion& a : sistemas[i].atenciones) {
      const auto z = static_cast<std::size_t>(a.zona);
      if (a.calor) {
        if (calor[z]) ++doblesCalor;
        else calor[z] = &a;
      }
      if (a.frio) {
        if (frio[z]) ++doblesFrio;
        else frio[z] = &a;
      }
    }
  if (doblesCalor)
    registro.push_back(std::to_string(doblesCalor) + " zonas con más de un sistema de calefacción: las calienta el primero");
  if (doblesFrio)
    registro.push_back(std::to_string(doblesFrio) + " zonas con más de un sistema de refrigeración: las enfría el primero");
  int sinNada = 0;
  for (std::size_t z = 0; z < nz; ++z) sinNada += !calor[z] && !frio[z];
  if (sinNada) registro.push_back(std::to_string(sinNada) + " zonas del resumen sin ningún sistema");

  std::vector<Necesidad> necesidades(nz);
  for (int t = 0; t < kHoras; ++t) {
    const double T = clima.temperatura[static_cast<std::size_t>(t)];
    const double W = clima.humedad[static_cast<std::size_t>(t)];
    const double cp = ps::calorEspecifico(W);
    const double v = ps::volumenEspecifico(T, W);
    Condiciones exterior;
    exterior.tSecaExterior = T;
    exterior.tHumedaExterior = ps::temperaturaHumeda(T, W);
    for (std::size_t z = 0; z < nz; ++z) {
      necesidades[z] = necesidad(zonas[z], t, T, W, cp, v, calor[z], frio[z]);
      const double m = zonas[z].multiplicador;
      if (!calor[z]) r.sinSistema[kCalefaccion] += necesidades[z].calor * m / 1000.0;
      if (!frio[z])
        r.sinSistema[kRefrigeracion] += (necesidades[z].frioSensible + necesidades[z].frioLatente) * m / 1000.0;
    }
    std::array<bool, kServicios> faltaEdificio{};
    for (std::size_t i = 0; i < sistemas.size(); ++i) {
      const Preparado& p = sistemas[i];
      ResultadoSistema& rs = r.sistemas[i];
      std::array<bool, kServicios> falta{};

      // Heat: hot water first, then the zones through their units.
      std::vector<Carga> cargas;
      if (p.tieneACS) {
        const double w = p.acs[static_cast<std::size_t>(t % 24)] +
                         (p.servicioAcumulador == kACS ? p.perdidaAcumulador : 0.0);
        if (w > 0.0) cargas.push_back({kACS, w, p.multiplicadorACS});
      }
      double sumaT = 0, sumaW = 0;
      for (const Atencion& a : p.atenciones) {
        const auto z = static_cast<std::size_t>(a.zona);
        if (calor[z] != &a || !(necesidades[z].calor > 0.0)) continue;
        const double m = zonas[z].multiplicador;
        const double emitido = std::min(necesidades[z].calor, a.capCalor);
        const double corto = necesidades[z].calor - emitido;
        rs.servicios[kCalefaccion].noCubierta += corto * m / 1000.0;
        if (corto > kTolerancia) falta[kCalefaccion] = true;
        if (emitido > 0.0) cargas.push_back({kCalefaccion, emitido, m});
        sumaT += emitido * necesidades[z].tCalor;
        sumaW += emitido;
      }
      if (sumaW > 0.0 && p.servicioAcumulador == kCalefaccion && p.perdidaAcumulador > 0.0)
        cargas.push_back({kCalefaccion, p.perdidaAcumulador, 1.0});
      if (!cargas.empty()) {
        Condiciones c = interior(exterior, sumaW > 0.0 ? sumaT / sumaW : 20.0);
        c.tImpulsion = sumaW > 0.0 ? p.tImpulsionCalor : p.tImpulsionACS;
        generarCalor(p, cargas, c, rs, falta);
      }

      // Cold: the zones' sensible and latent loads through their units.
      std::vector<CargaFrio> frios;
      sumaT = sumaW = 0;
      for (const Atencion& a : p.atenciones) {
        const auto z = static_cast<std::size_t>(a.zona);
        const Necesidad& n = necesidades[z];
        if (frio[z] != &a || !(n.frioSensible + n.frioLatente > 0.0)) continue;
        const double m = zonas[z].multiplicador;
        const double ds = std::min({n.frioSensible, a.capFrioSensible, a.capFrio});
        const double dl = std::min(n.frioLatente, std::max(0.0, a.capFrio - ds));
        const double corto = n.frioSensible + n.frioLatente - ds - dl;
        rs.servicios[kRefrigeracion].noCubierta += corto * m / 1000.0;
        if (corto > kTolerancia) falta[kRefrigeracion] = true;
        if (ds + dl > 0.0) frios.push_back({ds, dl, m});
        sumaT += (ds + dl) * n.tFrio;
        sumaW += ds + dl;
      }
      if (!frios.empty()) generarFrio(p, frios, interior(exterior, sumaT / sumaW), rs, falta);

      for (int k = 0; k < kServicios; ++k) {
        rs.servicios[static_cast<std::size_t>(k)].horasNoCubiertas += falta[static_cast<std::size_t>(k)];
        faltaEdificio[static_cast<std::size_t>(k)] = faltaEdificio[static_cast<std::size_t>(k)] || falta[static_cast<std::size_t>(k)];
      }
    }
    for (int k = 0; k < kServicios; ++k)
      r.horasNoCubiertas[static_cast<std::size_t>(k)] += faltaEdificio[static_cast<std::size_t>(k)];
  }
  return r;
}

}  // namespace morlo
