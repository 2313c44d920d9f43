/*
 * Turns zones into cells of one grid, seen from player 0, so that Link Arrows and columns become
 * sums on columns and rows. CellOf leads from a zone to its cell, and OwnZone and ZoneOf lead back
 * to the bits of a zone mask for a given viewer. A Node is a monster on a cell with its arrows,
 * either one that is there or one that is being tried out; the link queries compare nodes with
 * each other. Nothing is stored between calls: each query reads the current field again.
 */
#include "field_grid.h"

#include <algorithm>
#include <bit>

#include "game.h"
#include "piles.h"

namespace engine {
namespace {

// A zone as player 0 sees it. Rows run from that player's Spell & Trap Zones to the opponent's.
struct Cell {
  int column;
  int row;

  friend bool operator==(Cell, Cell) = default;
};

constexpr int kSpellRow = 0;
constexpr int kMainRow = 1;
// The middle row, which turning leaves in place, as 4 - 2 = 2. The opponent's Main Monster Zones
// are in row 4 - 1 = 3 and their Spell & Trap Zones in row 4.
constexpr int kExtraRow = 2;
constexpr int kLastRow = 4;
constexpr int kLeftExtraColumn = 1;
constexpr int kRightExtraColumn = 3;

// Steps as the monster's controller sees them; Node::Toward reverses both for player 1.
struct Arrow {
  LinkMarker marker;
  int right, up;
};
constexpr Arrow kArrows[] = {
    {LINK_MARKER_BOTTOM_LEFT, -1, -1}, {LINK_MARKER_BOTTOM, 0, -1},
    {LINK_MARKER_BOTTOM_RIGHT, 1, -1}, {LINK_MARKER_LEFT, -1, 0},
    {LINK_MARKER_RIGHT, 1, 0},         {LINK_MARKER_TOP_LEFT, -1, 1},
    {LINK_MARKER_TOP, 0, 1},           {LINK_MARKER_TOP_RIGHT, 1, 1},
};

// Between player 0's view and the player's, either way.
Cell Turned(Cell cell, Player player) {
  // Applied twice it gives the same cell again, so it serves for both directions. With five
  // columns, player 1's cell (1, 1) is (3, 3) on the grid.
  return player == PLAYER_0 ? cell : Cell{kColumns - 1 - cell.column, kLastRow - cell.row};
}

// The Field Zone and the separate Pendulum Zones lie outside the grid.
std::optional<Cell> CellOf(Player player, Location location, int sequence) {
  if (!(location & LOCATION_ONFIELD) || sequence < 0) return {};
  bool monster = location & LOCATION_MZONE;
  if (IsMainZone(sequence)) return Turned({sequence, monster ? kMainRow : kSpellRow}, player);
  if (!monster || sequence >= kMonsterZoneCount) return {};
  return Turned({sequence == kLeftExtraZone ? kLeftExtraColumn : kRightExtraColumn, kExtraRow},
                player);
}

std::optional<Cell> CellOf(Card card) {
  return CellOf(card->place.controler, card->place.location, card->place.sequence);
}

// Dereferenced without a test, so the sequence must be from 0 to kMonsterZoneCount - 1.
Cell MonsterCell(Player player, int sequence) { return *CellOf(player, LOCATION_MZONE, sequence); }

// The cell's bit among the player's own zones; 0 when it is not one of them.
Zones OwnZone(Cell cell, Player player) {
  auto [column, row] = Turned(cell, player);
  // Arrows at the edge lead off the grid, so any cell is accepted. A row outside it, or one of the
  // opponent's, falls through to 0 further down.
  if (column < 0 || column >= kColumns) return 0;
  if (row == kSpellRow) return ZoneBit(LOCATION_SZONE, column);
  if (row == kMainRow) return ZoneBit(LOCATION_MZONE, column);
  if (row != kExtraRow || !game().Has(DUEL_EMZONE)) return 0;
  if (column == kLeftExtraColumn) return ZoneBit(LOCATION_MZONE, kLeftExtraZone);
  return column == kRightExtraColumn ? ZoneBit(LOCATION_MZONE, kRightExtraZone) : 0;
}

// An Extra Monster Zone has a bit on both sides.
Zones ZoneOf(Cell cell, Player viewer) {
  // The left Extra Monster Zone of player 0 is cell (1, 2). With five columns the opponent sees it
  // at (3, 2), so their bit for it is that of the right one, shifted.
  return OwnZone(cell, viewer) | OwnZone(cell, viewer.Opponent()) << kOpponentShift;
}

constexpr Zones kMonsterBits = kMonsterRowBits | kMonsterRowBits << kOpponentShift;

// A monster where it stands, or where it might.
struct Node {
  Card card;
  Player player;
  Cell cell;
  LinkMarker markers;

  // With five columns, player 1's monster in zone 1 stands at (3, 3), and its LINK_MARKER_TOP
  // leads to (3, 2), an Extra Monster Zone. The result may lie off the grid.
  Cell Toward(const Arrow& arrow) const {
    int sign = player == PLAYER_0 ? 1 : -1;
    return {cell.column + sign * arrow.right, cell.row + sign * arrow.up};
  }
  bool PointsTo(const Node& other) const {
    return std::ranges::any_of(kArrows, [&](const Arrow& arrow) {
      return (markers & arrow.marker) && Toward(arrow) == other.cell;
    });
  }
  bool IsCoLinked(const Node& other) const { return PointsTo(other) && other.PointsTo(*this); }
  Zones PointedZones(Player viewer) const {
    Zones zones = 0;
    for (const Arrow& arrow : kArrows) {
      if (markers & arrow.marker) zones |= ZoneOf(Toward(arrow), viewer);
    }
    // Downward arrows from the main row reach Spell & Trap Zones, which do not count as linked.
    return zones & kMonsterBits;
  }
};

std::optional<Node> NodeOf(Card card) {
  if (card->place.location != LOCATION_MZONE || card->being_summoned) return {};
  // A face-down monster is still a node, as others can point to it, but it points nowhere itself.
  LinkMarker markers = card.IsFaceup() ? card.GetLinkMarker() : LINK_MARKER_NONE;
  return Node{card, card->place.controler, *CellOf(card), markers};
}

// With `pointing`, only the monsters printed with Link Arrows, as no other points anywhere.
template <class Visit>
void ForEachNode(Visit visit, bool pointing = false) {
  for (Player player : BOTH_PLAYERS) {
    for (Card card : game().players[player].monsters) {
      if (!card || (pointing && !card->printed.markers)) continue;
      if (auto node = NodeOf(card)) visit(*node);
    }
  }
}

template <class Test>
Group MonstersAround(Card card, Test test) {
  Cards found;
  if (auto self = NodeOf(card)) {
    ForEachNode([&](const Node& other) {
      // The card itself is visited too, but each arrow leads at least one cell away, so a monster
      // does not find itself by pointing.
      if (test(*self, other)) found.push_back(other.card);
    });
  }
  return Group(std::move(found));
}

// Whether the monsters that co-links join to `start` fill both Extra Monster Zones.
bool SpansExtraZones(const Node& start, const Group& leaving) {
  std::vector<Node> joined = {start};
  // The list grows while it is walked, so it goes by index; an iterator or reference could dangle
  // after push_back. Each card joins once, which ends the walk and keeps out the present place of
  // a card that `start` puts elsewhere.
  for (std::size_t i = 0; i < joined.size(); ++i) {
    ForEachNode([&](const Node& node) {
      if (leaving.IsContains(node.card) || !joined[i].IsCoLinked(node)) return;
      if (std::ranges::find(joined, node.card, &Node::card) == joined.end()) joined.push_back(node);
    });
  }
  return std::ranges::count_if(joined, [](const Node& n) { return n.cell.row == kExtraRow; }) == 2;
}

// Left and right are those of the card's controller.
bool IsInColumns(Card card, Cell cell, int left, int right) {
  auto own = CellOf(card);
  if (!own) return false;
  Player player = card->place.controler;
  // Both columns are turned to the controller's view first. With five columns, for player 1 at
  // grid column 2, a cell in column 3 gives 1 - 2 = -1, one to the left.
  int offset = Turned(cell, player).column - Turned(*own, player).column;
  return offset >= -left && offset <= right;
}

Player ViewerOf(Card card, Player player) { return RealOr(player, card->place.controler); }

}  // namespace

Zones ZonesPointedTo(Player viewer, const Group& leaving) {
  Zones zones = 0;
  ForEachNode(
      [&](const Node& node) {
        // A card printed with arrows has none here while it is face-down or not a Link monster.
        if (node.markers && !leaving.IsContains(node.card)) zones |= node.PointedZones(viewer);
      },
      /*pointing=*/true);
  return zones;
}

bool WouldExtraLink(Card card, Player player, int sequence, const Group& leaving) {
  LinkMarker markers = card.GetLinkMarker();
  // Without arrows there can be no co-link. The card is judged as if it were face-up in that zone
  // already, wherever it is now.
  return markers &&
         SpansExtraZones({card, player, MonsterCell(player, sequence), markers}, leaving);
}

}  // namespace engine

using namespace engine;

// ---- Columns

Group Card::GetColumnGroup(int left, int right) const {
  Cards found;
  for (Card other : FieldCards()) {
    auto cell = CellOf(other);
    // Cards with no cell, such as a Field Spell in its zone, belong to no column.
    if (other != *this && cell && IsInColumns(*this, *cell, left, right)) found.push_back(other);
  }
  return Group(std::move(found));
}

int Card::GetColumnGroupCount(int left, int right) const {
  return GetColumnGroup(left, right).size();
}

Zones Card::GetColumnZone(Location location, int left, int right, Player player) const {
  Zones zones = 0;
  for (int column = 0; column < kColumns; ++column) {
    // Only the column is compared, so any row would do for this test.
    if (!IsInColumns(*this, {column, kSpellRow}, left, right)) continue;
    for (int row = 0; row <= kLastRow; ++row)
      zones |= ZoneOf({column, row}, ViewerOf(*this, player));
  }
  // Each location that is not asked for loses its bits; with neither of them the result is 0.
  if (!(location & LOCATION_MZONE)) zones &= ~kMonsterBits;
  if (!(location & LOCATION_SZONE)) zones &= kMonsterBits;
  return zones;
}

bool Card::IsColumn(int sequence, Player player, Location location) const {
  auto cell = CellOf(ViewerOf(*this, player), location, sequence);
  return cell && IsInColumns(*this, *cell, 0, 0);
}

// ---- Link markers

LinkMarker Card::GetLinkMarker() const {
  LinkMarker markers = (*this)->printed.markers;
  // The printed arrows count only while the card is a Link monster.
  return markers && IsType(TYPE_LINK) ? markers : LINK_MARKER_NONE;
}

Group Card::GetLinkedGroup() const {
  return MonstersAround(*this, [](const Node& a, const Node& b) { return a.PointsTo(b); });
}

int Card::GetLinkedGroupCount() const { return GetLinkedGroup().size(); }

Zones Card::GetLinkedZone(Player player) const {
  auto node = NodeOf(*this);
  return node ? node->PointedZones(ViewerOf(*this, player)) : 0;
}

Zones Card::GetToBeLinkedZone(Card target, Player player) const {
  auto self = NodeOf(*this);
  if (!self) return 0;
  Zones zones = 0;
  for (int sequence = 0; sequence < kMonsterZoneCount; ++sequence) {
    // Every monster zone of the player is tried, taken or not, with the target's arrows as if it
    // were face-up there.
    Node there = {target, player, MonsterCell(player, sequence), target.GetLinkMarker()};
    // One direction is enough. OwnZone gives 0 for an Extra Monster Zone when the duel has none.
    if (there.PointsTo(*self) || self->PointsTo(there)) zones |= OwnZone(there.cell, player);
  }
  return zones;
}

Group Card::GetMutualLinkedGroup() const {
  return MonstersAround(*this, [](const Node& a, const Node& b) { return a.IsCoLinked(b); });
}

int Card::GetMutualLinkedGroupCount() const { return GetMutualLinkedGroup().size(); }

bool Card::IsLinked() const {
  auto either = [](const Node& a, const Node& b) { return a.PointsTo(b) || b.PointsTo(a); };
  return !MonstersAround(*this, either).empty();
}

bool Card::IsExtraLinked() const {
  auto node = NodeOf(*this);
  return node && node->markers && SpansExtraZones(*node, {});
}

Zones Duel::GetZoneWithLinkedCount(int count, Player player) {
  std::array<int, 32> markers = {};
  ForEachNode([&](const Node& node) {
    // `zones & (zones - 1)` drops the lowest bit set, so each zone is counted once per monster:
    // 0b0110 counts bit 1, then bit 2.
    for (Zones zones = node.PointedZones(player); zones; zones &= zones - 1) {
      ++markers[std::countr_zero(zones)];
    }
  });
  Zones zones = 0;
  // Monsters of both players are counted, but only zones on the player's own side are returned.
  for (int bit = 0; bit < kMonsterZoneCount; ++bit) {
    if (markers[bit] >= count) zones |= 1u << bit;
  }
  return zones;
}
