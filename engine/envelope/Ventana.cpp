#include "engine/envelope/Ventana.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <typeinfo>

#include "engine/base/Clave.h"
#include "engine/base/Memoria.h"
#include "engine/base/Numerico.h"
#include "engine/input/Directorios.h"
#include "engine/input/Global2.h"
#include "engine/input/LeerBDL.h"
#include "engine/input/ListaSchedule.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/input/ValoresPorDefecto.h"
#include "engine/envelope/Espaciador.h"
#include "engine/envelope/FuncTran.h"
#include "engine/envelope/Marco.h"
#include "engine/envelope/VidrioComplejo.h"
#include "engine/envelope/VidrioSimple.h"
#include "engine/solar/lamas.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"

namespace motor {

namespace {


void detener(bool ok, const std::string& texto) {
  if (!ok) parar(3, texto);
}

std::string sinComillas(std::string t) {
  ValoresPorDefecto::quitarComillas(t);
  return t;
}

// Index of the run's user function of that name (the last when several
// have it); -1 when none.
int funcionUsuario(const ContextoEjecucion& contexto, const std::string& nombre) {
  if (!contexto.global2) return -1;
  int indice = -1;
  const std::string buscado = sinComillas(nombre);
  for (int k = 0; k < static_cast<int>(contexto.global2->nombresFunciones.size()); ++k)
    if (sinComillas(contexto.global2->nombresFunciones[k]) == buscado) indice = k;
  return indice;
}

// A file name of its own: no folder part, not "." or "..".
bool esNombreSimple(const std::string& t) {
  return !t.empty() && t != "." && t != ".." && t.find_first_of("/\\:") == std::string::npos;
}

} // namespace

bool Ventana::programaConFichero() const {
  if (!contexto_->global2) return false;
  const std::string& p = contexto_->global2->programa;
  return p == "PUNTA" || p == "DEMANDA" || p == "temudaro";
}

Ventana::Ventana(const ContextoEjecucion& contexto, int num, const std::string& nombreVentana, int n,
                 const float* areasCaras, const int* codigosCaras, float inclinacion)
    : Elemento1D(contexto), numero(num) {
  // Faces, series and name.
  clase = tipo = "window";
  directorios = contexto_->directorios;
  crearConexiones(n);
  for (int i = 0; i < n; ++i) {
    codigos[i] = codigosCaras[i];
    areas[i] = areasCaras[i];
  }
  crearSeries();
  crearHistoriaNodos();
  nombre = nombreVentana;

  // The record.
  detener(contexto_->lectorEntrada != nullptr, "No se encuentra: " + nombre);
  const LeerBDL r(*contexto_->lectorEntrada, "WINDOW", nombre);
  detener(r.dameTexto() != nullptr, "No se encuentra: " + nombre + " (WINDOW)");

  // User functions of the outdoor film coefficients.
  float hcExterior0 = -1.0f, hrExterior0 = -1.0f;
  std::string texto;
  if (r.leerCadena("OUTSIDE-FILM-CONV-COEF-FUNCTION", texto) == 0) {
    funcionHcExterior = funcionUsuario(*contexto_, texto);
    if (funcionHcExterior >= 0) hcExterior0 = evaluarFuncion(funcionHcExterior, 0, 0, 20, 20, 0, 0, 0);
  }
  if (r.leerCadena("OUTSIDE-FILM-RAD-COEF-FUNCTION", texto) == 0) {
    funcionHrExterior = funcionUsuario(*contexto_, texto);
    if (funcionHrExterior >= 0) hrExterior0 = evaluarFuncion(funcionHrExterior, 0, 0, 20, 20, 0, 0, 0);
  }

  // Spacer.
  std::string espaciadorTipo = contexto_->defectos ? contexto_->defectos->spacerType : std::string();
  r.leerCadena("SPACER-TYPE", espaciadorTipo);
  if (Espaciador::esTipoValido(espaciadorTipo.c_str())) espaciador = std::make_unique<Espaciador>(0.06f);

  // Frame: the record's values only when it gives its width.
  marco = std::make_unique<Marco>();
  marco->ancho = contexto_->defectos ? contexto_->defectos->frameWidth : 0.0f;
  marco->absortancia = contexto_->defectos ? contexto_->defectos->frameAbs : 0.0f;
  marco->conductancia = contexto_->defectos ? contexto_->defectos->frameConduct : 0.0f;
  if (r.leerReal("FRAME-WIDTH", marco->ancho) == 0) {
    r.leerReal("FRAME-ABS", marco->absortancia);
    r.leerReal("FRAME-CONDUCT", marco->conductancia);
  }

  // Glazing.
  std::string tipoVidrio;
  detener(r.leerCadena("GLASS-TYPE", tipoVidrio) == 0, "Ventana mal definida, falta clave GLASS-TYPE");
  {
    const LeerBDL g(*contexto_->lectorEntrada, "GLASS-TYPE", tipoVidrio);
    detener(g.dameTexto() != nullptr, "No se encuentra: " + tipoVidrio + " (GLASS-TYPE)");
    std::string clase;
    detener(g.leerCadena(" TYPE ", clase) == 0, "GLASS-TYPE mal definido, falta clave obligatoria TYPE");
    if (clase == "GLASS-TYPE-CODE") {
      std::string codigoLibreria;
      if (g.leerCadena("GLASS-TYPE-CODE =", codigoLibreria) != 0) g.leerCadena("GLASS-TYPE-CODE", codigoLibreria);
      vidrio = std::make_unique<VidrioComplejo>(*contexto_, "BDLLIB.DAT", "GLASS-TYPE-CODE", sinComillas(codigoLibreria));
    } else {
      float cs = 0.0f, u = 0.0f;
      // The key with its "=": "SHADING-COEF " would also find the TYPE value
      // SHADING-COEF and read the value of whatever key follows it.
      detener(g.leerReal("SHADING-COEF =", cs) == 0 ||
                  g.leerReal("SHADING-COEF=", cs) == 0,
              "GLASS-TYPE mal definido falta SHADING-COEF");
      float csVerano = cs;
      g.leerReal("SHADING-COEF-SUMMER", csVerano);
      detener(g.leerReal("GLASS-CONDUCTANCE", u) == 0, "GLASS-TYPE mal definido falta GLASS-CONDUCTANCE");
      vidrio = std::make_unique<VidrioSimple>(*contexto_, cs, csVerano, u, inclinacion, hcExterior0, hrExterior0);
    }
  }

  // Size, and a frame that fits it: a frame of half the smaller side is an
  // opaque door (all frame, as the main program writes a window type of 100 %
  // frame), a wider one would overlap itself.
  detener(r.leerReal(" WIDTH", ancho) == 0, "Ventana mal definida falta WIDTH");
  detener(r.leerReal("HEIGHT", alto) == 0, "Ventana mal definida falta HEIGHT");
  detener(2.0f * marco->ancho <= std::min(ancho, alto) + 1e-4f,
          "Ventana " + nombre + ": el marco (FRAME-WIDTH " + plataforma::formatoC("%g", marco->ancho) +
              ") es más ancho que media ventana (" + plataforma::formatoC("%g x %g", ancho, alto) + ")");

  // Areas and the frame's share.
  calcularAreasMarco();

  // Multiplier series: copies of the schedules, so that what the window
  // does with them stays its own.
  const int N = horasRun();
  std::string sombra, conductancia;
  const bool conSombra = r.leerCadena("SHADING-SCH", sombra) == 0;
  const bool conConductancia = r.leerCadena("CONDUCT-SCH", conductancia) == 0;
  detener(conSombra == conConductancia,
          "Ventana mal definida, hay que incluir ambas SHADING-SCH y CONDUCT-SCH");
  seriesPropias = true;
  horariosUno = !(conSombra && contexto_->listaSchedules);
  if (horariosUno) {
    soltarSerie(horarioSombra);
    soltarSerie(horarioConductancia);
  } else {
    horarioSombra.assign(N, 1.0f);
    horarioConductancia.assign(N, 1.0f);
    const float* s = contexto_->listaSchedules->dameValores(sombra);
    const float* c = contexto_->listaSchedules->dameValores(conductancia);
    if (s) std::copy(s, s + N, horarioSombra.begin());
    if (c) std::copy(c, c + N, horarioConductancia.begin());
  }

  // Permeability.
  permeabilidad = contexto_->defectos ? contexto_->defectos->permeabilidad : 42.0f;
  if (r.leerReal("INF-COEF", permeabilidad) == 0 && permeabilidad == 60.0f) clase = "puertaOpaca";

  // Multipliers of the glazing: sun in winter and summer, conductance in
  // winter and summer; missing values are 1.
  std::vector<float> coeficientes;
  r.leerListaReales("COEFF", coeficientes);
  coeficientes.resize(4, 1.0f);
  vidrio->multSolarInvierno = coeficientes[0];
  vidrio->multSolarVerano = coeficientes[1];
  vidrio->multConductanciaInvierno = coeficientes[2];
  vidrio->multConductanciaVerano = coeficientes[3];

  // Window file: a name in the temporary folder.
  if (programaConFichero()) {
    std::string raiz = "V";
    if (r.leerCadena("FICH-RESULTADOS", raiz) == 0) {
      raiz = sinComillas(raiz);
      detener(esNombreSimple(raiz),
              "Ventana mal definida, FICH-RESULTADOS debe ser un nombre de fichero: " + raiz);
    }
    const std::string fichero = raiz + plataforma::formatoC("%03d", numero) + ".txt";
    nombreFichero = directorios ? directorios->rutaTemporal(fichero) : fichero;
  }

  // Blind.
  std::string posicion;
  if (r.leerCadena("POSITION-LAMAS", posicion) == 0) {
    float w = 0, d = 0, ang = 0, tau = 0, rho = 0;
    conLamas = r.leerReal("LAMAS-WIDTH", w) == 0 && w != 0.0f && r.leerReal("LAMAS-DISTANCE", d) == 0 &&
               d != 0.0f && r.leerReal("LAMAS-ANGLE", ang) == 0 &&
               r.leerReal("LAMAS-TRANSMISIVITY", tau) == 0 &&
               r.leerReal("LAMAS-REFLECTIVITY", rho) == 0;
    if (conLamas) {
      EntornoElementos* e = dameEntorno();
      const float latitud = e ? e->latitudSitio() : (contexto_->global2 ? contexto_->global2->latitud : 40.0f);
      persiana = std::make_unique<lamas>(w, d, ang, latitud, 70, tau, rho, posicion == "VERTICAL" ? 1 : 0);
    }
  }

  // An opaque door lets no air through the window's own test.
  if (clase == "puertaOpaca") permeabilidad = 60.0f;
}

Ventana::~Ventana() { liberarConexiones(); }

void Ventana::crearSeries() {
  // The gains and loads are made by the passes that fill them (one no pass
  // filled reads as zeros).
  for (auto* s : {&gananciaA, &gananciaVentana1, &gananciaVentana2, &cargaA, &cargaVentana1, &cargaVentana2})
    soltarSerie(*s);
}

std::size_t Ventana::soltarSeriesHoras() {
  return Elemento::soltarSeriesHoras() + soltarSerie(horarioSombra) + soltarSerie(horarioConductancia);
}

void Ventana::calcularAreasMarco() {
  area = alto * ancho;
  const float w = marco ? marco->ancho : 0.0f;
  if (w == 0.0f) {
    areaVidrio = area;
    areaMarco = 0.0f;
  } else {
    areaVidrio = (ancho - 2.0f * w) * (alto - 2.0f * w);
    areaMarco = area - areaVidrio;
  }
  fraccionVidrio = area != 0.0f ? areaVidrio / area : 0.0f;
  fraccionMarco = area != 0.0f ? areaMarco / area : 0.0f;
  if (fraccionMarco > 0.5f) clase = "puertaOpaca";
  uMarco = marco ? std::min(marco->conductancia, 5.88f) : 0.0f;
}

void Ventana::calcularAreas(float incremento) {
  if (alto != 0.0f) ancho += incremento / alto;
  calcularAreasMarco();
  if (clase == "puertaOpaca") permeabilidad = 60.0f;
}

// --- Properties ----------------------------------------------------------------------

void Ventana::dameFactorSolar(float* out) {
  *out = 0.04f * fraccionMarco * uMarco * marco->absortancia +
         vidrio->dameCoeficienteSombraVerano() * fraccionVidrio;
}

void Ventana::dameFactorSolarSombra(float* out) {
  *out = 0.04f * fraccionMarco * uMarco * marco->absortancia +
         vidrio->dameCoeficienteSombra() * fraccionVidrio;
}

void Ventana::dameTransmitanciaSolar(float* out) { *out = vidrio->dameTransmitanciaDirecta(); }

void Ventana::dameAbsortanciaSolar(float* out) { *out = vidrio->dameAbsortanciaNormal(); }

void Ventana::dameConductanciaArea(float* out) {
  *out = (fraccionMarco * uMarco + vidrio->dameTransmitancia() * fraccionVidrio) * area;
}

void Ventana::comprobarCondensacionVentana(float uLimite, float, float, float permeabilidadLimite) {
  if (!contexto_->global2) return;
  float ua = 0.0f;
  dameConductanciaArea(&ua);
  const float u = area != 0.0f ? ua / area : 0.0f;
  contexto_->global2->avisoRequisito(u <= uLimite,
                          nombre + ": Uventana = " + plataforma::formatoC("%1.2f", u) +
                              "W/m2K Ulimite = " + plataforma::formatoC("%1.2f", uLimite) + "W/m2K",
                          0);
  if (clase != "puertaOpaca")
    contexto_->global2->avisoRequisito(permeabilidad <= permeabilidadLimite,
                            nombre + ": Permeabilidad = " + plataforma::formatoC("%1.2f", permeabilidad) +
                                " Permeabilidad_limite = " +
                                plataforma::formatoC("%1.2f", permeabilidadLimite),
                            3);
}

// --- Period operations ---------------------------------------------------------------

bool Ventana::persianaAutomatica(int z) const {
  if (!contexto_->defectos || contexto_->defectos->automaticShutter != "YES" || z >= 0) return false;
  EntornoElementos* e = dameEntorno();
  if (!e) return false;
  const std::string condiciones = sinComillas(e->condicionesZona(-1 - z));
  for (const char* c : {"Residencial_SPC", "Baja carga interna-Acondicionado",
                        "Baja carga interna-No Acondicionado", "Residencial - Acondicionado",
                        "Residencial - No - Acondicionado", "Res-Acondicionado", "Res-No_acondicionado"})
    if (condiciones == c) return true;
  return false;
}

void Ventana::calcularCaras(int n, int z, const float* I1a, const float* I1b, const float* I1c,
                            const float* Ta1, const float* Tr1, const float* hc1, const float* hr1,
                            const float*, const float* I2b, const float*, const float* Ta2,
                            const float* Tr2, const float* hc2, const float* hr2, bool arranque) {
  const int horas = std::min(n, arranque ? horasArranque() : horasRun());
  crecerConCeros(gananciaA, horas);
  // A start-up longer than the run holds beyond it the conditions of the
  // run's last hour (its schedules and season end there).
  const int pedidas = std::min(n, static_cast<int>(gananciaA.size()));
  crecerConCeros(gananciaVentana1, pedidas);
  crecerConCeros(gananciaVentana2, pedidas);
  const int horarios = horariosUno ? horasRun() : static_cast<int>(horarioSombra.size());
  n = std::min({pedidas, horarios, static_cast<int>(gananciaVentana1.size())});
  if (n <= 0) return;
  const bool conFichero = programaConFichero();
  const bool escribir = pasadaFinal && conFichero && !ficheroEscrito;
  std::string salida;
  if (escribir) salida = plataforma::formatoC("%s Area: %f m2\n", nombre.c_str(), areas[0]);

  const bool automatica = persianaAutomatica(z);
  float difusoLamas = 1.0f;
  if (conLamas && persiana) {
    float inclinacion = 0.0f, azimut = 0.0f;
    calcularOrientacion(&inclinacion, &azimut);
    persiana->ponOrientacion(azimut);
    difusoLamas = persiana->dameAngulo();
  }
  EntornoElementos* entorno = dameEntorno();
  EntornoElementos::DetalleSuperficie detalleServicio;
  if (conFichero && entorno && !codigos.empty() && codigos[0] >= 0)
    detalleServicio = entorno->detalleSuperficie(codigos[0]);
  const auto valorEn = [](const float* s, int h) { return s ? s[h] : 0.0f; };

  float ua = 0.0f;
  dameConductanciaArea(&ua);
  const float uVentana = area != 0.0f ? ua / area : 0.0f;
  const float uPersiana = areas[0] != 0.0f ? ua / areas[0] : 0.0f;
  const float ocultacion = contexto_->defectos ? contexto_->defectos->shutterPercentage : 0.0f;
  const float factorPersiana =
      (1.0f - ocultacion) + ocultacion / (uPersiana * (contexto_->defectos ? contexto_->defectos->shutterConductanceFactor : 1.0f) + 1.0f);
  // The face whose code is the zone's gives the zone its gain.
  const bool zonaEnCara1 = !codigos.empty() && codigos[0] == z;

  // An hour whose every input has the bits of the hour before (the constant
  // conditions of a step response) gives that hour's gains again: the hour
  // itself reaches the glazing's split and the shutter only through the
  // heating season.  A blind's slats read the hour itself, so such windows
  // take every hour, and so does the pass that writes the hourly lines with
  // the hour's detail series (the detail cells are read nowhere else).  The
  // glazing keeps of a split only what the same split sets again.
  const bool repetibles = !(conLamas && persiana) && !escribir;
  const auto mismoBit = [](const float* s, int h) {
    return std::bit_cast<std::uint32_t>(s[h]) == std::bit_cast<std::uint32_t>(s[h - 1]);
  };
  // The season of each hour, asked once.
  const std::unique_ptr<bool[]> temporada(new bool[static_cast<std::size_t>(n)]);
  if (contexto_->global2) contexto_->global2->sonCalefaccion(0, n, temporada.get());
  else std::fill_n(temporada.get(), n, false);
  const auto comoLaAnterior = [&](int h) {
    if (!(mismoBit(I1a, h) && mismoBit(I1b, h) && mismoBit(I1c, h) && mismoBit(I2b, h) && mismoBit(Ta1, h) &&
          mismoBit(Tr1, h) && mismoBit(hc1, h) && mismoBit(hr1, h) && mismoBit(Ta2, h) && mismoBit(Tr2, h) &&
          mismoBit(hc2, h) && mismoBit(hr2, h)))
      return false;
    if (!horariosUno && !(mismoBit(horarioSombra.data(), h) && mismoBit(horarioConductancia.data(), h)))
      return false;
    return temporada[h] == temporada[h - 1];
  };

  for (int h = 0; h < n; ++h) {
    if (repetibles && h > 0 && comoLaAnterior(h)) {
      gananciaA[h] = gananciaA[h - 1];
      gananciaVentana1[h] = gananciaVentana1[h - 1];
      gananciaVentana2[h] = gananciaVentana2[h - 1];
      continue;
    }
    // The blind changes what reaches the glazing, not the caller's series.
    float Ia = I1a[h], Ib = I1b[h];
    if (conLamas && persiana) {
      Ia *= persiana->calcularTransmision(h);
      Ib *= difusoLamas;
    }
    float fc = 1.0f, A = 0.0f, P0 = 0.0f, Pz = 0.0f, Pd = 0.0f, Pf = 0.0f;
    vidrio->repartirSolarTemporada(temporada[h], I1c[h], Ia, Ib, I2b[h], &fc, &A, &P0, &Pz, &Pd, &Pf);

    // Automatic shutter: closed at night in the heating season, half-drawn
    // by day in the cooling season; it replaces the hour's multipliers.
    float sombra = horariosUno ? 1.0f : horarioSombra[h];
    float conductancia = horariosUno ? 1.0f : horarioConductancia[h];
    if (automatica) {
      const bool dia = Ib > 0.0f;
      if (temporada[h]) {
        if (!dia) conductancia = factorPersiana;
      } else if (dia) {
        sombra = contexto_->defectos->shutterTransmittanceMultiplierSummer;
        conductancia = factorPersiana;
      }
    }
    // Shaded transmitted sun is all diffuse.
    if (sombra < 1.0f) {
      P0 *= sombra;
      Pz *= sombra;
      Pd *= sombra;
      Pf *= sombra;
      Pz += P0;
      Pf += Pd;
      P0 = Pd = 0.0f;
    }
    if (conFichero) {
      detalle[0] = valorEn(detalleServicio.directaSinObstruccion, h);
      detalle[1] = valorEn(detalleServicio.difusaCieloDefecto, h);
      detalle[2] = valorEn(detalleServicio.directaConObstruccion, h);
      detalle[3] = valorEn(detalleServicio.difusaCieloDetallado, h);
      detalle[4] = Ia;
      detalle[5] = Ib;
      detalle[6] = Pd * fraccionVidrio;
      detalle[7] = Pf * fraccionVidrio;
    }

    // Two-node balance of the window: frame and glass absorb, half on each node.
    const float absorbidoMarco = (Ia + Ib + I2b[h]) * marco->absortancia * fraccionMarco;
    const float absorbidoVidrio = A * fraccionVidrio;
    const float S = absorbidoMarco + absorbidoVidrio;
    if (conFichero) {
      // The window file's gains of glass and frame: the sun each absorbs, per
      // square metre of window (second cell of each pair unused).
      detalle[8] = absorbidoVidrio;
      detalle[9] = 0.0f;
      detalle[10] = absorbidoMarco;
      detalle[11] = 0.0f;
    }
    const float h1 = hc1[h] + hr1[h], h2 = hc2[h] + hr2[h];
    const float g = conductancia * fc * uVentana;
    float K = 0.0f;
    if (g > 0.0f) {
      float R = 1.0f / g - (h1 > 0.0f ? 1.0f / h1 : 0.0f) - (h2 > 0.0f ? 1.0f / h2 : 0.0f);
      if (R <= 0.0f) R = 0.04f;
      K = 1.0f / R;
    }
    const float a1 = h1 + K, a2 = h2 + K;
    const float b1 = S / 2.0f + hc1[h] * Ta1[h] + hr1[h] * Tr1[h];
    const float b2 = S / 2.0f + hc2[h] * Ta2[h] + hr2[h] * Tr2[h];
    const float D = a1 * a2 - K * K;
    const float To = D != 0.0f ? (a2 * b1 + K * b2) / D : 0.0f;
    const float Ti = D != 0.0f ? (a1 * b2 + K * b1) / D : 0.0f;
    const float q2 = (Ti - Ta2[h]) * hc2[h] + (Ti - Tr2[h]) * hr2[h];
    const float q1 = (To - Ta1[h]) * hc1[h] + (To - Tr1[h]) * hr1[h];

    gananciaA[h] = zonaEnCara1 ? q1 : q2;
    gananciaVentana1[h] = Pd * fraccionVidrio;
    gananciaVentana2[h] = Pf * fraccionVidrio;

    if (escribir)
      salida += plataforma::formatoC(
          "%d %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f \n", h, detalle[0], detalle[1], detalle[2],
          detalle[3], detalle[4], detalle[5], detalle[6], detalle[7], I1c[h], detalle[8], detalle[9],
          detalle[10], detalle[11], Ti, Ta1[h]);
  }
  if (escribir) {
    detener(plataforma::escribirTexto(nombreFichero, salida),
            "Error abriendo archivo de salida de ventanas");
    ficheroEscrito = true;
  }
  if (arranque)
    for (int h = n; h < pedidas; ++h) {
      gananciaA[h] = gananciaA[h - 1];
      gananciaVentana1[h] = gananciaVentana1[h - 1];
      gananciaVentana2[h] = gananciaVentana2[h - 1];
    }
}

bool Ventana::claveArranque(int z, int n, std::string& clave) {
  if (typeid(*this) != typeid(Ventana) || (conLamas && persiana) || !horariosUno || !vidrio || !marco)
    return false;
  if (!claveArranqueComun(ClaseArranque::ventana, z, n, clave) || !vidrio->claveReparto(clave)) return false;
  float ua = 0.0f;
  dameConductanciaArea(&ua);
  for (float v : {ua, area, fraccionMarco, fraccionVidrio, marco->absortancia}) anadirValor(clave, v);
  // The shutter's values, the run's (the hours' season is the run's too).
  const ValoresPorDefecto* d = contexto_->defectos;
  anadirValor(clave, persianaAutomatica(z));
  anadirValor(clave, programaConFichero());
  anadirValor(clave, d != nullptr);
  if (d)
    for (float v : {d->shutterPercentage, d->shutterConductanceFactor, d->shutterTransmittanceMultiplierSummer})
      anadirValor(clave, v);
  return true;
}

bool Ventana::dameSeriesArranque(int n, std::vector<std::vector<float>>& series) const {
  const std::size_t N = static_cast<std::size_t>(std::max(n, 0));
  if (gananciaVentana1.size() != N || gananciaVentana2.size() != N || !Elemento1D::dameSeriesArranque(n, series))
    return false;
  series.push_back(gananciaVentana1);
  series.push_back(gananciaVentana2);
  return true;
}

bool Ventana::ponerSeriesArranque(int n, const std::vector<std::vector<float>>& series) {
  const std::size_t N = static_cast<std::size_t>(std::max(n, 0));
  if (series.size() != 4 || series[2].size() != N || series[3].size() != N || gananciaVentana1.size() > N ||
      gananciaVentana2.size() > N || !Elemento1D::ponerSeriesArranque(n, series))
    return false;
  gananciaVentana1 = series[2];
  gananciaVentana2 = series[3];
  return true;
}

void Ventana::dameEstadoArranque(std::vector<float>& estado) const {
  if (vidrio) vidrio->dameEstadoReparto(estado);
  else estado.clear();
}

void Ventana::ponerEstadoArranque(const std::vector<float>& estado) {
  if (vidrio) vidrio->ponerEstadoReparto(estado);
}

void Ventana::calcularBloque(int, int n, float* q1, float* q2, float* T1, float* T2,
                             const float* hc1, const float* hr1, const float* hc2, const float* hr2) {
  for (int h = 0; h < n; ++h) q1[h] = q2[h] = T1[h] = T2[h] = 0.0f;
  if (n < 2) return;
  float fc = 1.0f, A = 0.0f, P0 = 0.0f, Pz = 0.0f, Pd = 0.0f, Pf = 0.0f;
  vidrio->repartirSolar(0, 0.0f, 0.0f, 0.0f, 0.0f, &fc, &A, &P0, &Pz, &Pd, &Pf);
  float ua = 0.0f;
  dameConductanciaArea(&ua);
  const float U = area != 0.0f ? ua / area : 0.0f;
  const float h1 = hc1[1] + hr1[1], h2 = hc2[1] + hr2[1];
  float K = 0.0f;
  if (fc * U > 0.0f) {
    // The same bound as the hourly balance, so that the response describes
    // the element the run computes.
    float R = 1.0f / (fc * U) - (h1 > 0.0f ? 1.0f / h1 : 0.0f) - (h2 > 0.0f ? 1.0f / h2 : 0.0f);
    if (R <= 0.0f) R = 0.04f;
    K = 1.0f / R;
  }
  // A unit pulse of radiant temperature on the zone side: hr2 Tr2 = 1.
  const float Tr2 = hr2[1] > 0.0f ? 1.0f / hr2[1] : 0.0f;
  const float a1 = h1 + K, a2 = h2 + K;
  const float b1 = 0.0f, b2 = hr2[1] * Tr2;
  const float D = a1 * a2 - K * K;
  const float To = D != 0.0f ? (a2 * b1 + K * b2) / D : 0.0f;
  const float Ti = D != 0.0f ? (a1 * b2 + K * b1) / D : 0.0f;
  T1[1] = To;
  T2[1] = Ti;
  q1[1] = To * (hr1[1] + hc1[1]);
  q2[1] = (Ti - Tr2) * hr2[1] + Ti * hc2[1];
  if (!areas.empty() && areas[0] > 0.0f) {
    float P = 0.0f;
    for (int k = 0; k < numTiposPuente; ++k) P += psiPuente[k] * longitudPuente[k];
    P /= areas[0];
    q1[1] -= P;
    q2[1] += P;
  }
}

void Ventana::calcularRespuesta(int n, int nDen, const float* den, int nNum, const float* num, float fA,
                                const PonderacionZona& p, bool arranque, int) {
  const float fB = p.fB, factorSolar = p.factorSolar;
  // A conduction gain no pass has filled reads as zeros over the run's hours
  // (a start-up's, over its own).
  const int horas = std::min(n, arranque ? horasArranque() : horasRun());
  crecerConCeros(gananciaA, horas);
  n = std::min(n, static_cast<int>(gananciaA.size()));
  if (n > 0) {
    crecerConCeros(gananciaB, n);
    crecerConCeros(cargaB, n);
    for (auto* s : {&gananciaVentana1, &gananciaVentana2, &cargaA, &cargaVentana1, &cargaVentana2})
      crecerConCeros(*s, n);
    // The four through the zone's denominator together.
    const FuncTran::SerieFiltrada s[] = {
        {nNum, num, gananciaA.data(), cargaA.data()},
        {p.nNumB, p.numB, gananciaVentana1.data(), cargaVentana1.data()},
        {nNum, num, gananciaVentana2.data(), cargaVentana2.data()},
        {nNum, num, gananciaB.data(), cargaB.data()}};
    FuncTran::aplicarVarias(4, s, nDen, den, n, arranque, p.guardable ? contexto_->solucionesGuardadas : nullptr);
    // Each load its share of the gain at once and the rest delayed, four hours at a time.
    const std::size_t horasCarga = static_cast<std::size_t>(n);
    const auto mezcla = [fA](auto carga, auto ganancia) { return fA * ganancia + (1.0f - fA) * carga; };
    const auto solar = [factorSolar](float f) {
      return [f, factorSolar](auto carga, auto ganancia) { return (f * ganancia + (1.0f - f) * carga) * factorSolar; };
    };
    porHoras(cargaA.data(), cargaA.data(), gananciaA.data(), horasCarga, mezcla);
    porHoras(cargaVentana1.data(), cargaVentana1.data(), gananciaVentana1.data(), horasCarga, solar(fB));
    porHoras(cargaVentana2.data(), cargaVentana2.data(), gananciaVentana2.data(), horasCarga, solar(fA));
    porHoras(cargaB.data(), cargaB.data(), gananciaB.data(), horasCarga, mezcla);
  }
  // The filtered gains of a "temudaro" run follow the hourly lines, once.
  if (pasadaFinal && contexto_->global2 && contexto_->global2->programa == "temudaro" && ficheroEscrito && !registrosEscritos) {
    std::string salida;
    for (int i = 0; i < n; ++i)
      salida += plataforma::formatoC("%d %f %f %f %f %f %f %f %f\n", i, gananciaA[i], cargaA[i],
                                     gananciaVentana1[i], cargaVentana1[i], gananciaVentana2[i],
                                     cargaVentana2[i], gananciaB[i], cargaB[i]);
    detener(plataforma::anadirTexto(nombreFichero, salida), "Error abriendo archivo de salida de ventanas");
    registrosEscritos = true;
  }
}

void Ventana::dameFlujo(int, float* q, int n) {
  const auto en = [](const std::vector<float>& s, int h) {
    return h < static_cast<int>(s.size()) ? s[h] : 0.0f;
  };
  // The hours all four series hold, then those beyond any.
  const int todas = std::min({n, static_cast<int>(cargaA.size()), static_cast<int>(cargaVentana1.size()),
                              static_cast<int>(cargaVentana2.size()), static_cast<int>(cargaB.size())});
  for (int h = 0; h < todas; ++h) q[h] = cargaA[h] + cargaVentana1[h] + cargaVentana2[h] + cargaB[h];
  for (int h = std::max(todas, 0); h < n; ++h)
    q[h] = en(cargaA, h) + en(cargaVentana1, h) + en(cargaVentana2, h) + en(cargaB, h);
}

// --- Zonal model ------------------------------------------------------------------------

void Ventana::calcularVentanaZonal(float* tExterior, float* tInterior, float iInterior) {
  EntornoElementos* e = dameEntorno();
  const int N = horasRun();
  if (!e || codigos.empty() || codigos[0] < 0 || N <= 0) return;
  const auto s = e->calcularSuperficie(codigos[0]);
  const int t = std::clamp(static_cast<int>(horaZonal), 0, N - 1);
  const auto en = [&](const float* serie, int h) { return serie ? serie[h] : 0.0f; };
  const float hc = en(e->coeficienteConvectivoExterior(), t);
  const float hr = en(e->coeficienteRadiativoExterior(), t);
  const float hcI = contexto_->defectos ? contexto_->defectos->hcint : 0.0f, hrI = contexto_->defectos ? contexto_->defectos->hrint : 0.0f;
  vidrio->ponerCoeficientesPelicula(hc, hr, hcI, hrI);
  const auto interpolar = [&](const float* serie) {
    if (t >= N - 1) return en(serie, t);
    return en(serie, t) + (en(serie, t + 1) - en(serie, t)) * (horaZonal - t);
  };
  const float Tae = interpolar(s.temperaturaAire), Tre = interpolar(s.temperaturaRadiante);
  const float directa = en(s.directa, t), difusa = en(s.difusa, t);
  vidrio->calcularTemperaturasSuperficiales(en(s.tercera, t), directa, difusa, Tae, Tre, iInterior,
                                            valorZonal, temperaturaRadianteZonal, tExterior, tInterior);
  // The frame: two nodes with its own (uncapped) conductance.
  const float hExt = hc + hr, hInt = hcI + hrI;
  float Rm = 1e6f;
  if (marco->conductancia > 0.0f)
    Rm = std::max(0.0f, 1.0f / marco->conductancia - (hExt > 0 ? 1.0f / hExt : 0.0f) -
                            (hInt > 0 ? 1.0f / hInt : 0.0f));
  float mExt = 0.0f, mInt = 0.0f;
  Vidrio::temperaturasDosNodos(Rm, marco->absortancia * (directa + difusa), marco->absortancia * iInterior,
                               hc, hr, Tae, Tre, hcI, hrI, valorZonal, temperaturaRadianteZonal, &mExt,
                               &mInt);
  *tExterior = fraccionMarco * mExt + fraccionVidrio * *tExterior;
  *tInterior = fraccionMarco * mInt + fraccionVidrio * *tInterior;
}

void Ventana::calcularVentanaZonalSolar(float* out) {
  *out = 0.0f;
  EntornoElementos* e = dameEntorno();
  const int N = horasRun();
  if (!e || codigos.empty() || codigos[0] < 0 || N <= 0) return;
  const auto s = e->calcularSuperficie(codigos[0]);
  const int t = std::clamp(static_cast<int>(horaZonal), 0, N - 1);
  const float directa = s.directa ? s.directa[t] : 0.0f, difusa = s.difusa ? s.difusa[t] : 0.0f;
  *out = (vidrio->dameTransmitanciaDirecta() * directa + vidrio->dameTransmitanciaDifusa() * difusa) *
         vidrio->dameFactorSolarZonal(t) * areaVidrio;
}

} // namespace motor
