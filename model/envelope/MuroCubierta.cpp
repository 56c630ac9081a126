#include "model/envelope/MuroCubierta.h"

#include <array>
#include <memory>
#include <ostream>

#include "core/FabricaObjetos.h"
#include "core/Poligono.h"
#include "core/Triangulacion.h"
#include "core/bdPoligonos.h"
#include "model/building/Edificio.h"
#include "model/spaces/Espacio.h"
#include "model/building/Planta.h"

MuroCubierta::MuroCubierta(const std::string& n) : Muro(n) { tipo = TIPO; }

void MuroCubierta::registrar() {
  FabricaObjetos::registrar(TIPO, [](const std::string& n) { return std::make_unique<MuroCubierta>(n); });
}

const campos::Tabla MuroCubierta::kCampos{"MuroCubierta", {campoVentanas()}, &Muro::kCampos, "ROOF"};

void MuroCubierta::leerBDL(LeerBDL* lector) {
  const std::string pond = roofPond, p = pdec, r = air;
  const std::int32_t colorPond = colorRoofPond;
  Muro::leerBDL(lector);
  roofPond = pond;
  colorRoofPond = colorPond;
  pdec = p;
  air = r;
  poligonoPropioFijo = dimensionesFijas = true;
}

void MuroCubierta::escribirBDL(std::ostream& f) {
  f << "            \"" << nombre << "\" = EXTERIOR-WALL\n"
    << "                  ABSORPTANCE   =            0.6\n";
  Muro::escribirBDL(f);
}

void MuroCubierta::escribirBDLLibreria(std::ostream& f) {
  f << "            \"" << nombre << "\" = ROOF\n";
  Muro::escribirBDLLibreria(f);
}

void MuroCubierta::escribirBDLMurvane(std::ostream& f) {
  f << "            \"" << nombre << "\" = EXTERIOR-WALL\n";
  Muro::escribirBDLMurvane(f);
}

void MuroCubierta::escribirComoCubierta(std::ostream& f) {
  f << "            \"" << nombre << "\" = ROOF\n";
  Muro::escribirBDL(f);
}

bool MuroCubierta::triangular() {
  const int n = static_cast<int>(vertices.size());
  if (n < 3) return false;
  Vector3 u, v;
  calcularEjesPlano(u, v);
  std::vector<std::array<float, 2>> plano;
  const Point3 p0 = vertices[0];
  for (const Point3& q : vertices) {
    const Vector3 d(q.x - p0.x, q.y - p0.y, q.z - p0.z);
    plano.push_back({static_cast<float>(u.escalar(d)), static_cast<float>(v.escalar(d))});
  }
  Triangulacion t;
  t.ponVertices(plano);
  std::vector<std::array<int, 3>> triangulos;
  if (!t.triangular(triangulos) || static_cast<int>(triangulos.size()) != n - 2) return false;

  const std::vector<Point3> originales = vertices;
  auto esquinas = [&originales](const std::array<int, 3>& tri) {
    std::vector<Point3> p;
    for (int k : tri) p.push_back(originales[static_cast<std::size_t>(k)]);
    return p;
  };
  vertices = esquinas(triangulos[0]);
  Espacio* espacio = dameEspacio();
  if (!espacio) return true;
  Planta* planta = damePlanta();
  for (std::size_t k = 1; k < triangulos.size(); ++k) {
    const std::string n2 = espacio->crearHijo(espacio->dameNombre() + "C", TIPO);
    auto* pieza = dynamic_cast<MuroCubierta*>(espacio->buscarPorNombre(n2));
    if (!pieza) continue;
    pieza->ponAtributoTexto("Construcción", construccion);
    pieza->ponEspacio(planta, espacio->dameNombre());
    Coordenadas puntos;
    const std::vector<Point3> tri = esquinas(triangulos[k]);
    puntos.redimensionar(3);
    for (int i = 0; i < 3; ++i) puntos.ponPunto(i, tri[static_cast<std::size_t>(i)].x,
                                                tri[static_cast<std::size_t>(i)].y,
                                                tri[static_cast<std::size_t>(i)].z);
    pieza->ponPuntos(puntos);
    pieza->calcularGeometria();
  }
  return true;
}

void MuroCubierta::liberarPoligono() {
  Edificio* edificio = Edificio::existente();
  const int usos = edificio ? edificio->contarUsosPoligono(poligono_) : 1;
  if (usos > 1) return;
  bdPoligonos* lista = bdPoligonos::dameInstancia();
  for (int i = 0; i < lista->dameNumeroHijos(); ++i)
    if (ObjetoBase* p = lista->dameHijo(i); p->esNombre(poligono_)) {
      lista->eliminarHijo(p);
      break;
    }
  if (nombrePoligonoPropio == poligono_) nombrePoligonoPropio.clear();
  poligono_ = "Ninguno";
}
