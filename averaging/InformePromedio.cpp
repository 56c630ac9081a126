#include "averaging/InformePromedio.h"

#include <algorithm>

#include "averaging/Proyectos.h"
#include "core/Formato.h"
#include "core/LeerBDL.h"
#include "core/Util.h"
#include "platform/Procesos.h"
#include "report/InformeProyecto.h"
#include "report/PDF.h"

namespace {
constexpr float u = DocumentoPDFVatro::kU;
} // namespace

DocumentoPromedio::DocumentoPromedio(std::unique_ptr<PDF> pdf) : DocumentoPDFVatro(std::move(pdf)) {}

void DocumentoPromedio::fuente(const char* nombre, float tamano) { fuenteTam(nombre, tamano); }

// The report is laid out as the project report is: a cover, the page
// header and footer, sentences in Helvetica 10 at the indent, tables across
// the text width in Helvetica 8, headings centred, row labels to the left,
// figures to the right.
void DocumentoPromedio::escribirTituloPromedio() {
  fuente("Helvetica", 10);
  damePDF().show_xy("El resultado promedio de los proyectos:", dameIndentado(), dameY() - u);
  ponY(dameY() - 3 * dameAlturaLinea());
  ponYSeccion(dameY());
}

void DocumentoPromedio::escribirCumplimiento(bool cumple) {
  fuente("Helvetica", 10);
  const std::string veredicto = cumple ? "CUMPLE" : "NO CUMPLE";
  damePDF().show_xy("  El edificio descrito en este informe " + veredicto + " con la demanda", dameIndentado(),
                    dameY() - u);
  ponY(dameY() - 3 * dameAlturaLinea());
  ponYSeccion(dameY());
}

void DocumentoPromedio::escribirFilaPromedio(const std::vector<std::string>& textos,
                                             const std::vector<float>& anchos,
                                             const std::vector<std::string>& estilos) {
  fuente("Helvetica", 8);
  comprobarSaltoPagina();
  PDF& pdf = damePDF();
  const float alto = dameAlturaLinea();
  const float abajo = dameY() - 0.2f * u;
  const float izquierda = dameIndentado(), ancho = dameAnchoTexto();
  const auto negra = [&estilos](std::size_t i) { return i < estilos.size() && estilos[i] == "Black"; };
  // An empty, plain first cell is no cell: the frame holds the others, as
  // over the figures of the project report's compliance table.
  const bool sinPrimera = !textos.empty() && textos[0].empty() && !negra(0);
  float x = izquierda;
  for (std::size_t i = 0; i < textos.size() && i < anchos.size(); ++i) {
    const float w = anchos[i] * ancho;
    if (i > 0 || !sinPrimera) {
      pdf.rect(x, abajo, w, alto);
      pdf.stroke();
    }
    const char* letra = negra(i) ? "Helvetica-Bold" : "Helvetica";
    // A heading wider than its cell is written smaller, whole, rather than
    // cut or run into the next cell.
    float tamano = 8;
    while (negra(i) && tamano > 6 && pdf.stringwidth(textos[i], fuenteDe(letra), tamano) > w - 4) tamano -= 0.5f;
    fuente(letra, tamano);
    const bool cifra = !textos[i].empty() && textos[i].find_first_not_of("0123456789.,-") == std::string::npos;
    // A row's label (a heading before its figures) stands to the left.
    const bool etiqueta = i == 0 && negra(0) && textos.size() > 1 && !negra(1);
    const Alineacion alineacion = etiqueta      ? Alineacion::Izquierda
                                  : negra(i)    ? Alineacion::Centrado
                                  : cifra       ? Alineacion::Derecha
                                                : Alineacion::Izquierda;
    escribirTextoCelda(textos[i], x + 0.1f * u, x + w - 0.1f * u, dameY(), alineacion);
    x += w;
  }
  ponY(dameY() - alto);
  ponYSeccion(dameY());
  fuente("Helvetica", 8);
}

namespace {

// The distinct values, in order of first appearance, joined by commas.
std::string unidos(const std::vector<std::string>& textos) {
  std::vector<std::string> vistos;
  std::string t;
  for (const std::string& v : textos) {
    if (v.empty() || std::find(vistos.begin(), vistos.end(), v) != vistos.end()) continue;
    vistos.push_back(v);
    t += (t.empty() ? "" : ", ") + v;
  }
  return t;
}

}  // namespace

CabeceraPromedio cabeceraPromedio(const Proyectos& p) {
  std::vector<std::string> localidades, comunidades;
  for (int i = 0; i < p.dameNumeroProyectos(); ++i) {
    LeerBDL proyecto(p.dameCarpeta(i) + p.dameNombre(i) + ".cte");
    std::string nombre;
    if (!proyecto.dameSiguienteNombre("DESCRIPTION", nombre)) continue;
    const LeerBDL descripcion(proyecto, "DESCRIPTION", nombre);
    const auto leer = [&](const char* clave, std::vector<std::string>& destino) {
      std::string texto;
      if (descripcion.leerTexto(clave, texto) < 0) return;
      Util::quitarComillas(texto);
      destino.push_back(texto);
    };
    leer("LOCALITY", localidades);
    leer("COMMUNITY", comunidades);
  }
  const int n = p.dameNumeroProyectos();
  return {n == 1 ? "Promedio de 1 proyecto" : "Promedio de " + std::to_string(n) + " proyectos", unidos(localidades),
          unidos(comunidades)};
}

bool DocumentoPromedio::escribir(const Proyectos& p, const std::string& ruta) {
  if (!abrirRuta(ruta)) return false;
  const CabeceraPromedio cabecera = cabeceraPromedio(p);
  // The cover of the project report, with the average's name, localities
  // and communities (its header and footer follow from it).
  std::vector<std::string> portada(8);
  portada[0] = cabecera.proyecto;
  portada[1] = cabecera.localidad;
  portada[7] = cabecera.comunidad;
  escribirPortada(portada);
  nuevaPagina();
  ponYSeccion(dameY());
  escribirTituloPromedio();
  escribirFilaPromedio({"Proyecto", "Multiplicador"}, {0.75f, 0.25f}, {"Black", "Black"});
  for (int i = 0; i < p.dameNumeroProyectos(); ++i)
    escribirFilaPromedio({p.dameNombre(i), std::to_string(p.dameMultiplicador(i))}, {0.75f, 0.25f}, {"", ""});
  escribirCumplimiento(p.cumple());
  const auto decimal = [](float v) { return Formato::decimales(v, 1); };
  escribirFilaPromedio({"", "Calefacción", "Refrigeración"}, {0.6f, 0.2f, 0.2f}, {"", "Black", "Black"});
  escribirFilaPromedio({"% de la demanda de Referencia", decimal(p.damePorcentajeCalefaccion()),
                        decimal(p.damePorcentajeRefrigeracion())},
                       {0.6f, 0.2f, 0.2f}, {"Black", "", ""});
  escribirFilaPromedio({"Proporción relativa calefacción refrigeración", decimal(p.dameProporcionCalefaccion()),
                        decimal(p.dameProporcionRefrigeracion())},
                       {0.6f, 0.2f, 0.2f}, {"Black", "", ""});
  finPagina();
  return cerrar();
}

bool escribirInformePromedio(const Proyectos& proyectos, const std::string& ruta) {
  DocumentoPromedio documento;
  if (!documento.escribir(proyectos, ruta)) return false;
  // Without a viewer the user is told where the report is.
  InformeProyecto::abrirDocumento(ruta);
  return true;
}
