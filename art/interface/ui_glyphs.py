"""The one-colour icons: every top-level group in glyphs/*.svg is a stencil named by its id."""
from functools import cache
from pathlib import Path
from xml.etree import ElementTree

from bake import in_parallel
from ui_shapes import INK, draw

FOLDER = Path(__file__).parent / "glyphs"
SHEETS = sorted(FOLDER.glob("*.svg"))
DENSITY = 1.75


@cache
def library():
    """Definitions that any drawing using stencil() must include."""
    return f"<style>{(FOLDER / 'ink.css').read_text()}</style><defs>{''.join(path.read_text() for path in SHEETS)}</defs>"


def stencil(name, size=64, fill="#fff", x=0, y=0):
    """The glyph, centred on (x, y)."""
    return (f'<mask id="stencil-{name}"><use class="glyph" href="#{name}"/></mask>'
            f'<rect width="64" height="64" fill="{fill}" mask="url(#stencil-{name})" '
            f'transform="translate({x} {y}) scale({size / 64}) translate(-32 -32)"/>')


def dark_edged(body, width=1.5):
    """Grows a round dark edge by blurring the silhouette and hardening the result."""
    return (f'<filter id="edge" x="-.3" y="-.3" width="1.6" height="1.6"><feGaussianBlur stdDeviation="{width * 0.65}"/>'
            '<feComponentTransfer result="grown"><feFuncA type="linear" slope="10" intercept="-.25"/></feComponentTransfer>'
            f'<feFlood flood-color="{INK}"/><feComposite in2="grown" operator="in"/><feComposite in="SourceGraphic"/></filter>'
            f'<g filter="url(#edge)">{body}</g>')


def glyph_sprites():
    names = [group.get("id") for path in SHEETS for group in ElementTree.parse(path).findall("{*}g")]
    return dict(zip(names, in_parallel(lambda name: draw(64, 64, library() + stencil(name), DENSITY), names)))
