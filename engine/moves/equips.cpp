#include "equips.h"

#include <algorithm>

#include "game.h"
#include "log.h"
#include "zones.h"

namespace engine {
namespace {

bool CanCarryEquips(Card monster) {
  return monster->place.location == LOCATION_MZONE && monster.IsFaceup();
}

// A card that is already equipped stays on its own side of the field.
bool IsInPlaceToEquip(Card equip, Player player) {
  const Place& place = equip->place;
  return place.location == LOCATION_SZONE && IsMainZone(place.sequence) && !place.pendulum_zone &&
         (place.controler == player || equip->equip_target);
}

bool BringToSpellZone(Card equip, Player player, Position position) {
  if (equip->forbidden || (equip.IsOnField() && ResistsActor(equip))) return false;
  int sequence = ChooseZone(player, player, LOCATION_SZONE, equip);
  if (sequence < 0) return false;
  NoteWriteTo(equip);
  equip->cause = {REASON_EFFECT, player, game().actor.effect, {}};
  Relocate(equip, {player, LOCATION_SZONE, sequence, position});
  return true;
}

void Bind(Card equip, Card monster) {
  Unequip(equip);
  NoteEquipChange();
  NoteWriteTo(equip);
  NoteWriteTo(monster);
  equip->lost_target_as = 0;
  equip->equipped_at = game().NextFieldId();
  equip->equip_target = monster;
  monster->equips.push_back(equip);
  equip.SetCardTarget(monster);
}

// Under this flag an Equip Spell that resolved without a monster is destroyed at once, rather than
// sent to the Graveyard with the chain.
bool MissedItsTarget(Card card) {
  return game().Has(DUEL_EQUIP_NOT_SENT_IF_MISSING_TARGET) && card.IsStatus(STATUS_CHAINING) &&
         card.IsStatus(STATUS_EFFECT_ENABLED) && (card->printed.type & TYPE_EQUIP);
}

bool HasLostTarget(Card card) {
  if (card->equip_target) return !CanCarryEquips(card->equip_target);
  return (card->lost_target_as != 0 && card->lost_target_as == card->real_field_id) ||
         MissedItsTarget(card);
}

}  // namespace

void Unequip(Card equip) {
  Card monster = equip->equip_target;
  if (!monster) return;
  NoteWriteTo(monster);
  NoteWriteTo(equip);
  std::erase(monster->equips, equip);
  NoteEquipChange();
  equip->equip_target = {};
  equip->previous_equip_target = monster;
  // One that moved away from its monster noted it as it left.
  equip->equip_ended_here = !equip->keeps_ties;
  equip->lost_target_as = equip->real_field_id;
  equip.CancelCardTarget(monster);
}

namespace {

// Destroys the cards whose bond has ended or whose limit no longer admits their monster. Kept out
// of line, so that the rule costs a few instructions while nothing that it reads has changed.
[[gnu::noinline]] bool LookOverEquipCards(Game& duel) {
  AdjustState& state = duel.adjust;
  Cards lost, misplaced;
  bool bound = false;
  for (Player player : BOTH_PLAYERS) {
    const PlayerState& side = duel.players[player];
    // Only the zones that hold a card, in the order of the row.
    for (Zones zones = side.taken & kSpellRowBits; zones; zones &= zones - 1) {
      Card card = side.spells[static_cast<std::size_t>(SequenceOf(zones))];
      bound |= static_cast<bool>(card->equip_target);
      if (HasLostTarget(card)) {
        lost.push_back(card);
      } else if (card->equip_target && !card.CheckEquipTarget(card->equip_target)) {
        misplaced.push_back(card);
      }
    }
  }
  if (!bound && lost.empty() && !duel.Has(DUEL_EQUIP_NOT_SENT_IF_MISSING_TARGET)) {
    state.equips_settled_at = duel.Changes();
    state.equips_settled_with = state.equip_changes;
    return false;
  }
  int destroyed = 0;
  if (!lost.empty()) destroyed += Duel::Destroy(Group(lost), REASON_RULE | REASON_LOST_TARGET);
  if (!misplaced.empty()) destroyed += Duel::Destroy(Group(misplaced), REASON_RULE);
  return destroyed > 0;
}

}  // namespace

// While no card in a Spell & Trap Zone has an equip target, the rule asks no script, and what it
// reads of those cards changes only with a card entering or leaving the zones, a bond made or ended
// or a write that advances the duel's change count. Under DUEL_EQUIP_NOT_SENT_IF_MISSING_TARGET it
// also reads whether a card is chaining, so it looks every time.
bool EnforceEquips() {
  Game& duel = game();
  if (!duel.equip_steps.empty()) Duel::EquipComplete();
  const AdjustState& state = duel.adjust;
  if (state.equips_settled_at == duel.Changes() &&
      state.equips_settled_with == state.equip_changes) {
    return false;
  }
  return LookOverEquipCards(duel);
}

}  // namespace engine

using namespace engine;

bool Duel::Equip(Player player, Card equip, Card monster, const EquipOptions& options) {
  RequireMayAct("Equip");
  if (equip == monster || !CanCarryEquips(monster) || equip->equip_target == monster) return false;
  bool hidden = equip.IsFacedown() && equip.IsLocation(LOCATION_ONFIELD | LOCATION_REMOVED);
  hidden |= options.unseen && equip.IsLocation(LOCATION_DECK);
  Position position = hidden && !options.face_up ? POS_FACEDOWN : POS_FACEUP;
  if (!IsInPlaceToEquip(equip, player) && !BringToSpellZone(equip, player, position)) return false;
  if (equip.IsFacedown() && position == POS_FACEUP) equip->field_id = game().NextFieldId();
  NoteWriteTo(equip);
  equip->place.position = position;
  equip.SetStatus(STATUS_EFFECT_ENABLED, position == POS_FACEUP);
  equip.SetStatus(STATUS_LEAVE_CONFIRMED, false);
  Bind(equip, monster);
  Log(player, " equips ", equip, " to ", monster);
  game().equip_steps.push_back(equip);
  if (!options.step) EquipComplete();
  return true;
}

void Duel::EquipComplete() {
  RequireMayAct("EquipComplete");
  Group equipped;
  Group monsters;
  for (Card equip : std::exchange(game().equip_steps, {})) {
    if (!equip->equip_target) continue;
    equipped.AddCard(equip);
    monsters.AddCard(equip->equip_target);
  }
  if (equipped.empty()) return;
  RefreshNegationAndGrants();
  auto [effect, player] = game().actor;
  auto event = [effect, player](Group cards) {
    return Event{EVENT_EQUIP, cards, player, 0, effect, REASON_EFFECT, player};
  };
  for (Card monster : monsters) RaiseOn(monster, event(equipped & monster.GetEquipGroup()));
  Raise(event(equipped));
  FlushEvents();
}

Card Card::GetEquipTarget() const { return (*this)->equip_target; }
Card Card::GetPreviousEquipTarget() const { return (*this)->previous_equip_target; }
Group Card::GetEquipGroup() const { return Group((*this)->equips); }
int Card::GetEquipCount() const { return static_cast<int>((*this)->equips.size()); }
bool Card::HasEquipCard() const { return !(*this)->equips.empty(); }

// Negating an equip card does not take its limit away.
bool Card::CheckEquipTarget(Card monster) const {
  const Effects& effects = (*this)->effects;
  for (std::size_t i = 0; i < effects.size(); ++i) {
    Effect limit = effects[i];
    if (limit->code != Code(EFFECT_EQUIP_LIMIT)) continue;
    bool outlasts = !(limit->flags & EFFECT_FLAG_OWNER_RELATE) && IsSuppressed(limit);
    if ((outlasts || IsInForce(limit)) && ValueOf(limit, monster)) return true;
  }
  return false;
}
