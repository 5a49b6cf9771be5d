"""Contact sheets: drawings as they will look, side by side."""

import base64
import math
import subprocess
from concurrent.futures import ThreadPoolExecutor

GAP = 8
SHEET_WIDTH = 960
BACKGROUND = "#3a3d46"


def rasterise(svg):
    return subprocess.run(["rsvg-convert"], input=svg.encode(), stdout=subprocess.PIPE, check=True).stdout


def _laid_out(sheet):
    """A sheet's sprites in rows, as (SVG, width, height)."""
    groups, x, y, row_height = [], 0, 0, 0
    for layer in sheet.layers:
        extent = layer.extent or ((0, 0), (1, 1))
        left, top, w, h = layer.attributes.get("box") or (*extent[0], extent[1][0] - extent[0][0], extent[1][1] - extent[0][1])
        if x and x + w > SHEET_WIDTH:
            x, y, row_height = 0, y + row_height + GAP, 0
        groups.append(f'<g transform="translate({x - left} {y - top})">{sheet.layer_svg(layer)}</g>')
        x, row_height = x + w + GAP, max(row_height, h)
    height = math.ceil(y + row_height) or 1
    return sheet.document("".join(groups), SHEET_WIDTH, height), SHEET_WIDTH, height


def _page(drawing, show_hidden):
    if drawing.is_sheet:
        return _laid_out(drawing)
    layers = [layer for layer in drawing.layers
              if not layer.attributes.get("spare") and (show_hidden or not layer.attributes.get("hidden"))]
    return drawing.svg(layers), drawing.width, drawing.height


def contact_sheet(drawings, show_hidden=False):
    """A PNG of the drawings, three or four to a row."""
    pages = [_page(drawing, show_hidden) for drawing in drawings]
    with ThreadPoolExecutor(3) as pool:
        pictures = list(pool.map(rasterise, [svg for svg, _, _ in pages]))
    columns = 3 if len(pages) <= 6 else 4
    body, width, y = "", 0, 0
    for first in range(0, len(pages), columns):
        x, row = 0, pages[first:first + columns]
        for (_, w, h), picture in zip(row, pictures[first:]):
            body += f'<image x="{x}" y="{y}" width="{w}" height="{h}" href="data:image/png;base64,{base64.b64encode(picture).decode()}"/>'
            x += w + GAP
        width, y = max(width, x - GAP), y + max(h for _, _, h in row) + GAP
    return rasterise(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{y - GAP}">'
                     f'<rect width="100%" height="100%" fill="{BACKGROUND}"/>{body}</svg>')
