#include "editors/planos/LeerDXF.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <string_view>
#include <system_error>

#include <QImage>
#include <QString>

#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>

#include "core/Directorios.h"
#include "core/Util.h"
#include "editors/planos/CarpetaPlanos.h"
#include "platform/Avisos.h"
#include "platform/Codificacion.h"
#include "platform/Dialogos.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"
#include "platform/qt/LienzoImagen.h"

namespace {

LeerDXF::ElegirCapas& elegirCapas() {
  static LeerDXF::ElegirCapas e;
  return e;
}

constexpr double kDosPi = 6.2831853;
constexpr double kPi = 3.14159265;

const char* const kCapacidadSuperada =
    "Se ha superado el número de elementos visualizables en planos DXF. Reduzca el número de capas "
    "que desea visualizar";

// A value that is no number where the drawing needs one.
struct ValorNoNumerico {
  long linea;
  std::string valor;
};
// A number beyond what a building's drawing holds.
struct ValorFueraDeRango {
  long linea;
  std::string valor;
};
// The file ends before its end mark (cut short, or a pair without its
// value); the last line read.
struct Incompleto {
  long linea;
};
// The capacity was reached (its message already shown).
struct CapacidadSuperada {};

// The pairs of lines of a drawing, each line without its blanks and its
// carriage return, as UTF-8.
class Pares {
 public:
  explicit Pares(std::istream& entrada) : entrada_(entrada) {}

  // The next pair; false at the end of the file.
  bool siguiente() {
    std::string codigo;
    if (!linea(codigo)) return false;
    const long lineaCodigo = lineas_;
    long c = 0;
    if (!plataforma::convertirEnteroC(codigo, c)) throw ValorNoNumerico{lineaCodigo, codigo};
    if (c < 0 || c > LeerDXF::kCodigoMaximo) throw ValorFueraDeRango{lineaCodigo, codigo};
    if (!linea(valor)) throw Incompleto{lineas_};
    this->codigo = static_cast<int>(c);
    // Every number of the file is one, whether the reader uses it or not:
    // a value of a numeric group that is none is a damaged file.
    double d = 0;
    long n = 0;
    if ((esReal(this->codigo) && !plataforma::convertirDecimalC(valor, d)) ||
        (esEntero(this->codigo) && !plataforma::convertirEnteroC(valor, n)))
      throw ValorNoNumerico{lineas_, valor};
    return true;
  }

  // The group codes of floating-point and of integer values.
  static bool esReal(int c) {
    return (c >= 10 && c <= 59) || (c >= 110 && c <= 149) || (c >= 210 && c <= 239) || (c >= 460 && c <= 469) ||
           (c >= 1010 && c <= 1059);
  }
  static bool esEntero(int c) {
    return (c >= 60 && c <= 99) || (c >= 160 && c <= 179) || (c >= 270 && c <= 289) || (c >= 370 && c <= 389) ||
           (c >= 400 && c <= 409) || (c >= 420 && c <= 429) || (c >= 440 && c <= 459) || (c >= 1060 && c <= 1071);
  }

  bool es(int c, const char* v) const { return codigo == c && valor == v; }

  // A coordinate, a radius or an angle: a plain decimal number within the
  // bound of a drawing.
  double real() const {
    double v = 0;
    if (!plataforma::convertirDecimalC(valor, v)) throw ValorNoNumerico{lineas_, valor};
    if (std::fabs(v) > LeerDXF::kCoordenadaMaxima) throw ValorFueraDeRango{lineas_, valor};
    return v;
  }
  double positivo() const {
    const double v = real();
    if (v < 0) throw ValorFueraDeRango{lineas_, valor};
    return v;
  }
  long entero() const {
    long v = 0;
    if (!plataforma::convertirEnteroC(valor, v)) throw ValorNoNumerico{lineas_, valor};
    return v;
  }

  int codigo = -1;
  std::string valor;
  long lineas() const { return lineas_; }

 private:
  bool linea(std::string& texto) {
    std::string bruto;
    if (!std::getline(entrada_, bruto)) return false;
    ++lineas_;
    texto.clear();
    for (char c : bruto)
      if (c != ' ' && c != '\r') texto += c;
    if (!plataforma::esUtf8Valido(texto)) texto = plataforma::cp1252AUtf8(texto);
    return true;
  }

  std::istream& entrada_;
  long lineas_ = 0;
};

// One entity as the points it is drawn through, in drawing units.
struct Trazo {
  std::string capa;
  bool conCapa = false;
  std::vector<std::array<double, 2>> puntos;
  bool cerrado = false;
  // Arcs also widen the extents with their centre.
  std::optional<std::array<double, 2>> centro;
};

bool esEntidad(const Pares& p) {
  return p.codigo == 0 && (p.valor == "LINE" || p.valor == "LWPOLYLINE" || p.valor == "POLYLINE" ||
                           p.valor == "CIRCLE" || p.valor == "ARC");
}

void capa(const Pares& p, Trazo& t) {
  t.capa = p.valor;
  t.conCapa = true;
}

// Points of a circle or an arc: the start, then one per step.
void curva(Trazo& t, double cx, double cy, double radio, double inicio, double barrido) {
  for (int i = 0; i <= LeerDXF::kPasosArco; ++i) {
    const double a = inicio + barrido * i / LeerDXF::kPasosArco;
    t.puntos.push_back({cx + radio * std::cos(a), cy + radio * std::sin(a)});
  }
}

// Reads the entity whose group 0 pair is current, up to the next group 0
// pair (left current; `hay` false at the end of the file).
Trazo leerEntidad(Pares& p, bool& hay) {
  Trazo t;
  const std::string tipo = p.valor;
  if (tipo == "LINE") {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    while ((hay = p.siguiente()) && p.codigo != 0) {
      switch (p.codigo) {
        case 8: capa(p, t); break;
        case 10: x1 = p.real(); break;
        case 20: y1 = p.real(); break;
        case 11: x2 = p.real(); break;
        case 21: y2 = p.real(); break;
        default: break;
      }
    }
    t.puntos = {{x1, y1}, {x2, y2}};
  } else if (tipo == "LWPOLYLINE") {
    double x = 0;
    long banderas = 0;
    while ((hay = p.siguiente()) && p.codigo != 0) {
      switch (p.codigo) {
        case 8: capa(p, t); break;
        case 90: t.puntos.reserve(static_cast<std::size_t>(std::max(0L, std::min(p.entero(), 100000L)))); break;
        case 70: banderas = p.entero(); break;
        case 10: x = p.real(); break;
        case 20: t.puntos.push_back({x, p.real()}); break;
        default: break;
      }
    }
    t.cerrado = (banderas & 1) != 0;
  } else if (tipo == "POLYLINE") {
    // Its own point is only the elevation (0, 0, z): not a vertex.
    long banderas = 0;
    while ((hay = p.siguiente()) && p.codigo != 0) {
      if (p.codigo == 8) capa(p, t);
      else if (p.codigo == 70) banderas = p.entero();
    }
    while (hay && p.es(0, "VERTEX")) {
      double x = 0, y = 0;
      bool conX = false, conY = false;
      while ((hay = p.siguiente()) && p.codigo != 0) {
        if (p.codigo == 10) x = p.real(), conX = true;
        else if (p.codigo == 20) y = p.real(), conY = true;
      }
      if (conX && conY) t.puntos.push_back({x, y});
    }
    t.cerrado = (banderas & 1) != 0;
  } else {
    const bool arco = tipo == "ARC";
    double cx = 0, cy = 0, radio = 0, inicio = 0, fin = 0;
    while ((hay = p.siguiente()) && p.codigo != 0) {
      switch (p.codigo) {
        case 8: capa(p, t); break;
        case 10: cx = p.real(); break;
        case 20: cy = p.real(); break;
        case 40: radio = p.positivo(); break;
        case 50: inicio = p.real(); break;
        case 51: fin = p.real(); break;
        default: break;
      }
    }
    if (arco) {
      // Counter-clockwise from the start; equal angles make a whole circle.
      const double barrido = inicio < fin ? fin - inicio : 360.0 + fin - inicio;
      curva(t, cx, cy, radio, inicio * kPi / 180.0, barrido * kPi / 180.0);
      t.centro = std::array<double, 2>{cx, cy};
    } else {
      curva(t, cx, cy, radio, 0.0, kDosPi);
    }
  }
  return t;
}

// Runs `f` on every entity of the ENTITIES section and `capaTabla` on
// every layer of the LAYER table (with `tablas`).  A file without its end
// mark is cut short: Incompleto.
template <class F, class G>
void recorrer(std::istream& entrada, bool tablas, F&& f, G&& capaTabla) {
  Pares p(entrada);
  bool hay = p.siguiente();
  // Nothing is read after the end mark (a file may go on with blank lines).
  while (hay && !p.es(0, "EOF")) {
    if (tablas && p.es(2, "TABLES")) {
      hay = p.siguiente();
      while (hay && !p.es(0, "ENDSEC") && !p.es(0, "EOF")) {
        if (p.es(0, "LAYER")) {
          while ((hay = p.siguiente()) && p.codigo != 0)
            if (p.codigo == 2) capaTabla(p.valor);
        } else {
          hay = p.siguiente();
        }
      }
    } else if (p.es(2, "ENTITIES")) {
      hay = p.siguiente();
      while (hay && !p.es(0, "ENDSEC") && !p.es(0, "EOF")) {
        if (esEntidad(p)) f(leerEntidad(p, hay));
        else hay = p.siguiente();
      }
    } else {
      hay = p.siguiente();
    }
  }
  if (!hay) throw Incompleto{p.lineas()};
}

std::string mayusculas(const std::string& s) { return QString::fromStdString(s).toUpper().toStdString(); }

// "¿Desea buscarlo?" for a drawing that cannot be opened: the chosen file,
// or none.
std::optional<std::string> buscarDibujo(const std::string& ruta) {
  if (plataforma::preguntar("No se puede abrir el fichero: " + ruta + " ¿Desea buscarlo?", "Error",
                            plataforma::Botones::SiNo, plataforma::Icono::Error) != plataforma::Respuesta::Si)
    return std::nullopt;
  auto elegido = plataforma::dialogos().abrirFichero("Abrir Fichero DXF", "Ficheros DXF ( *.dxf)|*.DXF",
                                                     Directorios::dameInstancia()->dameRutaPlanos());
  if (!elegido || elegido->empty()) return std::nullopt;
  return elegido;
}

// The bytes of a drawing as its text, by the encoding its start tells: a
// UTF-16 text (its byte-order mark) becomes UTF-8, a UTF-8 mark is dropped.
// What no text reader can take (a binary DXF, NUL bytes) is refused: the
// reason, empty when the text can be read.
std::string textoDeDibujo(std::string& bytes) {
  const auto empieza = [&bytes](std::string_view marca) { return bytes.compare(0, marca.size(), marca) == 0; };
  if (empieza("\xFF\xFE") || empieza("\xFE\xFF")) {
    const bool bajoPrimero = bytes[0] == '\xFF';
    if (bytes.size() % 2 != 0) return "está escrito en UTF-16 pero termina a media letra: está cortado";
    std::u16string texto;
    texto.reserve(bytes.size() / 2 - 1);
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
      const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
      texto.push_back(static_cast<char16_t>(bajoPrimero ? a | b << 8 : b | a << 8));
    }
    bytes = QString::fromUtf16(texto.data(), static_cast<int>(texto.size())).toStdString();
  } else if (empieza("\xEF\xBB\xBF")) {
    bytes.erase(0, 3);
  } else if (empieza("AutoCAD Binary DXF")) {
    return "es un DXF binario: guárdelo desde su programa de dibujo como DXF de texto (ASCII)";
  }
  if (const std::size_t nulo = bytes.find('\0'); nulo != std::string::npos)
    return "no es un DXF de texto: tiene un carácter nulo en la línea " +
           std::to_string(1 + std::count(bytes.begin(), bytes.begin() + static_cast<long>(nulo), '\n'));
  return {};
}

} // namespace

struct LeerDXF::Lectura {
  bool hayExtension = false;
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  void ampliar(double x, double y) {
    if (!hayExtension) {
      minX = maxX = x;
      minY = maxY = y;
      hayExtension = true;
      return;
    }
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }
};

LeerDXF::ElegirCapas LeerDXF::instalarElegirCapas(ElegirCapas elegir) {
  ElegirCapas anterior = std::move(elegirCapas());
  elegirCapas() = std::move(elegir);
  return anterior;
}

LeerDXF::LeerDXF(int capacidad) : capacidad_(capacidad) {}
LeerDXF::~LeerDXF() = default;

int LeerDXF::indiceCapa(const std::string& capa) const {
  const std::string m = mayusculas(capa);
  for (std::size_t i = 0; i < capasMayusculas_.size(); ++i)
    if (capasMayusculas_[i] == m) return static_cast<int>(i);
  return -1;
}

bool LeerDXF::mostrada(const std::string& capa) const { return indiceCapa(capa) >= 0; }

namespace {
LeerDXF::Extension enMetros(const LeerDXF::Extension& e, float unidad) {
  return {e.minimoX * unidad, e.maximoX * unidad, e.minimoY * unidad, e.maximoY * unidad};
}
}  // namespace

bool LeerDXF::leer(const std::string& ruta, Modo modo, float& escala) {
  puntos_.clear();
  segmentos_.clear();
  capaSegmentos_.clear();
  extension_ = {};
  extensionVisible_ = {};
  cancelada_ = false;
  const auto error = [](const std::string& texto) {
    plataforma::mostrarMensaje(texto, "Error", plataforma::Icono::Error);
    return false;
  };
  // Regular files only (a folder, a FIFO or a device is no drawing), and
  // no larger than a drawing can be.
  const plataforma::fs::path camino = plataforma::rutaParaLeer(ruta);
  std::error_code ec;
  const auto estado = plataforma::fs::status(camino, ec);
  if (ec || !plataforma::fs::is_regular_file(estado))
    return error("No se puede abrir el fichero: " + ruta + " (no es un fichero)");
  const auto tamano = plataforma::fs::file_size(camino, ec);
  if (ec || tamano > kTamanoMaximo)
    return error("El fichero " + ruta + " es demasiado grande para un plano DXF (más de " +
                 std::to_string(kTamanoMaximo >> 20) + " MB)");
  std::string bytes;
  if (!plataforma::leerBytes(camino.string(), bytes)) return error("No se puede abrir el fichero: " + ruta);
  if (const std::string motivo = textoDeDibujo(bytes); !motivo.empty())
    return error("El fichero " + ruta + " " + motivo);
  if (bytes.find_first_not_of(" \t\r\n") == std::string::npos) return error("El fichero " + ruta + " está vacío");
  const auto abrir = [&bytes](std::istringstream& f) {
    f.str(bytes);
    return true;
  };
  if (modo != Modo::Plano) {
    capas_.clear();
    capasMayusculas_.clear();
  }
  const auto anadirCapa = [this](const std::string& c) {
    if (mostrada(c)) return;
    capas_.push_back(c);
    capasMayusculas_.push_back(mayusculas(c));
  };
  Lectura l, visible;
  try {
    // First the extents of the whole drawing and its layers: those of its
    // table, then those its entities name.
    std::vector<std::string> capasEntidades;
    long entidades = 0;
    {
      std::istringstream f;
      abrir(f);
      recorrer(
          f, modo != Modo::Plano,
          [&](const Trazo& t) {
            ++entidades;
            for (const auto& q : t.puntos) l.ampliar(q[0], q[1]);
            if (t.centro) l.ampliar((*t.centro)[0], (*t.centro)[1]);
            if (t.conCapa) capasEntidades.push_back(t.capa);
          },
          anadirCapa);
    }
    if (entidades == 0)
      return error("El fichero " + ruta +
                   " no tiene ningún dibujo: ninguna línea, polilínea, círculo ni arco en su sección ENTITIES");
    if (modo != Modo::Plano) for (const std::string& c : capasEntidades) anadirCapa(c);
    // The questions of the 3D mode, once the drawing is known to read: its
    // unit, then its layers; either answered with Escape gives up the read.
    if (modo == Modo::Vista3D) {
      if (pedirUnidad_ && !pedirUnidad_(escala)) {
        cancelada_ = true;
        return false;
      }
      if (elegirCapas()) {
        if (!elegirCapas()(capas_)) {
          cancelada_ = true;
          return false;
        }
        capasMayusculas_.clear();
        for (const std::string& c : capas_) capasMayusculas_.push_back(mayusculas(c));
      }
    }
    std::istringstream f;
    abrir(f);
    recorrer(
        f, false,
        [&](const Trazo& t) {
          const int capa = t.conCapa ? indiceCapa(t.capa) : -1;
          if (capa < 0 || t.puntos.empty()) return;
          const int primero = static_cast<int>(puntos_.size());
          for (const auto& q : t.puntos) {
            puntos_.push_back({(q[0] - l.minX) * escala, (q[1] - l.minY) * escala, kAlturaPuntos});
            visible.ampliar(q[0], q[1]);
          }
          if (t.centro) visible.ampliar((*t.centro)[0], (*t.centro)[1]);
          const int n = static_cast<int>(t.puntos.size());
          const auto celda = [&](int a, int b) {
            if (static_cast<int>(segmentos_.size()) >= capacidad_) {
              plataforma::mostrarMensaje(kCapacidadSuperada, "Error", plataforma::Icono::Error);
              throw CapacidadSuperada{};
            }
            segmentos_.push_back({a, b});
            capaSegmentos_.push_back(capa);
          };
          for (int i = 1; i < n; ++i) celda(primero + i - 1, primero + i);
          if (t.cerrado && n >= 2) celda(primero + n - 1, primero);
        },
        [](const std::string&) {});
  } catch (const ValorNoNumerico& e) {
    plataforma::mostrarMensaje("Valor no numérico en la línea " + std::to_string(e.linea) + " del fichero " +
                                   ruta + ": " + e.valor,
                               "Error", plataforma::Icono::Error);
    return false;
  } catch (const ValorFueraDeRango& e) {
    return error("Valor fuera de rango en la línea " + std::to_string(e.linea) + " del fichero " + ruta + ": " +
                 e.valor + " (un código de grupo va de 0 a " + std::to_string(kCodigoMaximo) +
                 "; una coordenada, un radio o un ángulo, de -1e9 a 1e9, y un radio no es negativo)");
  } catch (const Incompleto& e) {
    return error("El fichero " + ruta + " está incompleto: termina en la línea " + std::to_string(e.linea) +
                 " sin la marca de final EOF");
  } catch (const CapacidadSuperada&) {
    return false;
  }
  extension_ = {static_cast<float>(l.minX), static_cast<float>(l.maxX), static_cast<float>(l.minY),
                static_cast<float>(l.maxY)};
  // A plan in the 3D view is placed by what it shows: the points start at
  // the lower-left corner of the layers shown, not of hidden ones.
  if (modo != Modo::Vista2D && visible.hayExtension) {
    const double dx = (visible.minX - l.minX) * escala, dy = (visible.minY - l.minY) * escala;
    for (auto& q : puntos_) {
      q[0] -= dx;
      q[1] -= dy;
    }
  }
  if (visible.hayExtension)
    extensionVisible_ = {static_cast<float>(visible.minX), static_cast<float>(visible.maxX),
                         static_cast<float>(visible.minY), static_cast<float>(visible.maxY)};
  return true;
}

vtkSmartPointer<vtkPolyData> LeerDXF::leerVista3D(const std::string& ruta, float unidad) {
  return leerVista3D(ruta, [unidad](float& u) {
    u = unidad;
    return true;
  });
}

vtkSmartPointer<vtkPolyData> LeerDXF::leerVista3D(const std::string& ruta, const PedirUnidad& pedirUnidad) {
  if (!plataforma::buscarFichero(ruta)) {
    plataforma::mostrarMensaje("No se puede abrir el fichero: " + ruta, "Error", plataforma::Icono::Error);
    return nullptr;
  }
  pedirUnidad_ = pedirUnidad;
  float unidad = 1.0f;
  const bool leido = leer(ruta, Modo::Vista3D, unidad);
  pedirUnidad_ = {};
  if (!leido) return nullptr;
  unidad_ = unidad;
  extension_ = enMetros(extension_, unidad);
  extensionVisible_ = enMetros(extensionVisible_, unidad);
  return polyDataDeSegmentos(puntos_, segmentos_);
}

vtkSmartPointer<vtkPolyData> LeerDXF::leerPlano(std::string& fichero, float unidad,
                                                const std::vector<std::string>& capas) {
  capas_ = capas;
  capasMayusculas_.clear();
  for (const std::string& c : capas_) capasMayusculas_.push_back(mayusculas(c));
  if (!nombreDentroDeCarpetaPlanos(fichero)) {
    plataforma::mostrarMensaje(textoFueraDeCarpetaPlanos(fichero), "Error", plataforma::Icono::Error);
    return nullptr;
  }
  std::string ruta = Directorios::dameInstancia()->dameRutaPlanos(fichero);
  if (!plataforma::buscarFichero(ruta)) {
    const auto elegido = buscarDibujo(ruta);
    if (!elegido) return nullptr;
    ruta = *elegido;
    const std::string copia = copiarACarpetaPlanos(ruta);
    fichero = copia.empty() ? ruta : copia;
  }
  if (!leer(ruta, Modo::Plano, unidad)) return nullptr;
  unidad_ = unidad;
  extension_ = enMetros(extension_, unidad);
  extensionVisible_ = enMetros(extensionVisible_, unidad);
  return polyDataDeSegmentos(puntos_, segmentos_);
}

bool LeerDXF::leerVista2D(const std::string& ruta, QImage& imagen) {
  std::string camino = ruta;
  if (!plataforma::buscarFichero(camino)) {
    const auto elegido = buscarDibujo(camino);
    if (!elegido) return false;
    camino = *elegido;
  }
  // The extents first: they fix the picture's scale.
  escala2D_ = kPixelesPorUnidad2D;
  float unidad = 1.0f;
  if (!leer(camino, Modo::Vista2D, unidad)) return false;
  const double ancho = double(extension_.maximoX) - extension_.minimoX;
  const double alto = double(extension_.maximoY) - extension_.minimoY;
  const double mayor = std::max(ancho, alto);
  if (mayor * kPixelesPorUnidad2D > kLadoMaximo2D) escala2D_ = static_cast<float>((kLadoMaximo2D - 1) / mayor);
  for (auto& q : puntos_) {
    q[0] *= escala2D_;
    q[1] *= escala2D_;
  }
  const int w = std::max(1, static_cast<int>(ancho * escala2D_));
  const int h = std::max(1, static_cast<int>(alto * escala2D_));
  imagen = QImage(w, h, QImage::Format_RGB888);
  imagen.fill(Qt::white);
  {
    LienzoImagen lienzo(imagen);
    lienzo.ponLapiz(plataforma::Lienzo::NEGRO, 1, plataforma::Lienzo::Estilo::Continuo);
    const auto fila = [h](double y) { return h - 1 - static_cast<int>(y); };
    for (const auto& s : segmentos_) {
      const auto& a = puntos_[s[0]];
      const auto& b = puntos_[s[1]];
      lienzo.moverA(static_cast<int>(a[0]), fila(a[1]));
      lienzo.lineaA(static_cast<int>(b[0]), fila(b[1]));
    }
  }
  const std::string nombre = Util::dameNombreSinExtension(Util::dameNombreFichero(camino)) + ".bmp";
  const auto destino = plataforma::rutaParaEscribir(Directorios::dameInstancia()->dameRutaTemporal(nombre));
  imagen.save(QString::fromStdString(destino.string()), "BMP");
  return true;
}

vtkSmartPointer<vtkPolyData> polyDataDeSegmentos(const std::vector<std::array<double, 3>>& puntos,
                                                const std::vector<std::array<int, 2>>& segmentos) {
  auto p = vtkSmartPointer<vtkPoints>::New();
  p->SetDataTypeToDouble();
  p->SetNumberOfPoints(static_cast<vtkIdType>(puntos.size()));
  for (std::size_t i = 0; i < puntos.size(); ++i)
    p->SetPoint(static_cast<vtkIdType>(i), puntos[i][0], puntos[i][1], puntos[i][2]);
  auto lineas = vtkSmartPointer<vtkCellArray>::New();
  lineas->AllocateExact(static_cast<vtkIdType>(segmentos.size()), static_cast<vtkIdType>(2 * segmentos.size()));
  for (const auto& s : segmentos) {
    const vtkIdType ids[2] = {s[0], s[1]};
    lineas->InsertNextCell(2, ids);
  }
  auto datos = vtkSmartPointer<vtkPolyData>::New();
  datos->SetPoints(p);
  datos->SetLines(lineas);
  return datos;
}
