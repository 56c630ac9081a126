// The interior partitions the engine generates between zones, which it
// leaves in "Particio.dat" of the temporary folder: one line per partition
// ("element*floor*space*", the kind, the identifier and the number of points,
// then x y z of each point), then an empty line and the number of
// partitions.  They are drawn as interior-wall outlines.
#include <cmath>
#include <sstream>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>

#include "editors/escena3d/Vedificio.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"

using plataforma::EtiquetasEscena;
using plataforma::PuntoEscena;

namespace {

struct Particion {
  EtiquetasEscena etiquetas;
  std::vector<PuntoEscena> puntos;
};

// Up to the next "*", the double quotes dropped; false when there is none.
bool campo(const std::string& linea, std::size_t& desde, std::string& nombre) {
  const std::size_t fin = linea.find('*', desde);
  if (fin == std::string::npos) return false;
  nombre.clear();
  for (std::size_t i = desde; i < fin; ++i)
    if (linea[i] != '"') nombre += linea[i];
  desde = fin + 1;
  return true;
}

// A record's line; false when it is cut, holds more values than its count
// says, or holds a non-number.
bool leerRegistro(const std::string& linea, Particion& p) {
  std::size_t pos = 0;
  if (!campo(linea, pos, p.etiquetas.elemento) || !campo(linea, pos, p.etiquetas.planta) ||
      !campo(linea, pos, p.etiquetas.espacio))
    return false;
  std::istringstream resto(linea.substr(pos));
  std::vector<std::string> valores;
  for (std::string v; resto >> v;) valores.push_back(v);
  long enteros[3];
  if (valores.size() < 3) return false;
  for (int i = 0; i < 3; ++i)
    if (!plataforma::convertirEnteroC(valores[static_cast<std::size_t>(i)], enteros[i])) return false;
  const long n = enteros[2];
  if (n < 0 || valores.size() - 3 != static_cast<std::size_t>(n) * 3) return false;
  for (long i = 0; i < n; ++i) {
    double c[3];
    for (int k = 0; k < 3; ++k) {
      const std::string& v = valores[static_cast<std::size_t>(3 + 3 * i + k)];
      if (!plataforma::convertirDoubleC(v, c[k]) || !std::isfinite(c[k])) return false;
    }
    p.puntos.push_back({static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2])});
  }
  return true;
}

}  // namespace

poligono& Vedificio::anadirPoligonoPuntos(int codigo, int tipo, const std::vector<PuntoEscena>& puntos,
                                          const EtiquetasEscena& etiquetas) {
  poligono& p = nuevoRegistro(codigo, etiquetas);
  ampliarExtension(puntos);
  llenar(p, tipo, puntos);
  const bool transparente = transparente_;
  transparente_ = false;
  aplicarAspecto(p);
  transparente_ = transparente;
  if (tipo == 7 || tipo == 39 || tipo == 64) ++numSombras_;
  p.superficie.especular = 0.01;
  p.borde.color = {1, 0, 0};
  if (tipo == 5) {
    const int clase = clasificarNivel(p);
    const double z = clase == 1 ? 0.005 : clase == 2 ? -0.003 : 0.001;
    p.superficie.posicion = {0, 0, z};
    p.borde.posicion = {0, 0, z};
  }
  cambiado();
  return p;
}

void Vedificio::cargarParticiones(const std::string& ruta) {
  std::string texto;
  if (!plataforma::buscarFichero(ruta) || !plataforma::leerTexto(ruta, texto)) return;
  std::vector<std::string> lineas;
  {
    std::istringstream f(texto);
    for (std::string l; std::getline(f, l);) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      lineas.push_back(l);
    }
  }
  // The last line that is not blank holds the count, unless it is a record.
  auto enBlanco = [](const std::string& l) { return l.find_first_not_of(" \t") == std::string::npos; };
  std::size_t ultima = lineas.size();
  while (ultima > 0 && enBlanco(lineas[ultima - 1])) --ultima;
  std::vector<std::size_t> malas;
  long cuenta = -1;
  if (ultima > 0 && lineas[ultima - 1].find('*') == std::string::npos) {
    --ultima;
    if (!plataforma::convertirEnteroC(lineas[ultima], cuenta) || cuenta < 0) {
      malas.push_back(ultima + 1);
      cuenta = -1;
    }
  }
  // The count says how many records are read (the lines after them are not).
  long leidos = 0;
  for (std::size_t i = 0; i < ultima && (cuenta < 0 || leidos < cuenta); ++i) {
    if (enBlanco(lineas[i])) continue;
    ++leidos;
    Particion p;
    if (!leerRegistro(lineas[i], p)) {
      malas.push_back(i + 1);
      continue;
    }
    const int codigo = siguienteParticion_--;
    poligono& r = anadirPoligonoPuntos(codigo, 5, p.puntos, p.etiquetas);
    particiones_.push_back(codigo);
    if (!p.puntos.empty()) {
      r.superficie.enVista = true;
      r.enEscena = true;
      cambiado();
    }
  }
  if (!malas.empty()) {
    std::string lista;
    for (std::size_t l : malas) lista += (lista.empty() ? "" : ", ") + std::to_string(l);
    plataforma::mostrarMensaje("El fichero " + ruta + " tiene particiones no válidas, que no se dibujan (líneas " +
                                   lista + ")",
                               "Información", plataforma::Icono::Informacion);
  }
  ponerAlDia();
  renderer_->ResetCamera();
  vtkCamera* camara = renderer_->GetActiveCamera();
  camara->SetViewAngle(45);
  camara->Zoom(1.3);
  dibujar();
}

void Vedificio::quitarParticiones() {
  for (int codigo : particiones_) eliminarPoligono(codigo);
  particiones_.clear();
}
