/*
 * Decides whether two cards can stand in for one another, and finds the effect on one that answers
 * to an effect on the other. The question goes from cheap to costly: identity and printed code
 * first, then an answer kept on the second card, then a full comparison of state, ties and
 * effects. Effects are paired by their position in each card's list, and the search for a
 * counterpart relies on that same pairing. A kept answer carries the write counts of both cards,
 * so state that the comparison reads has to be changed together with a call to NoteWriteTo.
 */
#include "likeness.h"

#include "game.h"

namespace engine {
namespace {

// Sequence is left out, so two cards at different depths of one pile still match. Compare does ask
// for equal sequences in the previous place.
bool SamePlace(const Place& a, const Place& b) {
  return a.controler == b.controler && a.location == b.location && a.position == b.position &&
         a.pendulum_zone == b.pendulum_zone;
}

bool SameCause(const Cause& a, const Cause& b) {
  return a.reason == b.reason && a.player == b.player && a.effect == b.effect && a.card == b.card;
}

// The uses made so far count as well as the maximum: an effect used once out of 1 differs from its
// unused twin.
bool SameCount(const CountLimit& a, const CountLimit& b) {
  return a.max == b.max && a.used == b.used && a.code == b.code && a.kind == b.kind;
}

// The position in the card's own list, or -1 when the effect is not in it.
std::ptrdiff_t IndexOn(Card card, Effect effect) {
  auto at = std::ranges::find(card->effects, effect);
  return at == card->effects.end() ? -1 : at - card->effects.begin();
}

// The same object, or each copy's own counterpart of it.
bool SameLabelObject(const EffectState& a, Card on_a, const EffectState& b, Card on_b) {
  // Both must hold the same alternative, since the std::get calls below throw on a different one.
  if (a.label_object.index() != b.label_object.index()) return false;
  if (const Effect* x = std::get_if<Effect>(&a.label_object)) {
    const Effect y = std::get<Effect>(b.label_object);
    // A shared effect tells the cards apart when one of them bears it: it would be the card's own
    // for one and a stranger's for the other. Borne by a third card, it means the same to both.
    if (*x == y) return (*x)->bearer != on_a && (*x)->bearer != on_b;
    const std::ptrdiff_t index = IndexOn(on_a, *x);
    // If each label names the first effect of its own card, both indexes are 0 and match. The test
    // against 0 keeps two effects that are missing from their lists, -1 and -1, from passing as a
    // pair.
    return index >= 0 && index == IndexOn(on_b, y);
  }
  if (const Card* x = std::get_if<Card>(&a.label_object)) {
    return *x == std::get<Card>(b.label_object) && *x != on_a && *x != on_b;
  }
  if (const Group* x = std::get_if<Group>(&a.label_object)) {
    // Contents are not compared, so two groups match just when both are empty.
    return x->empty() && std::get<Group>(b.label_object).empty();
  }
  return true;
}

bool SameLabels(const EffectState& a, Card on_a, const EffectState& b, Card on_b) {
  return std::ranges::equal(a.labels, b.labels,
                            [](Number x, Number y) { return x.value == y.value; }) &&
         SameLabelObject(a, on_a, b, on_b);
}

bool SameCallbacks(const EffectState& a, const EffectState& b) {
  return a.condition.IsLike(b.condition) && a.cost.IsLike(b.cost) && a.target.IsLike(b.target) &&
         a.operation.IsLike(b.operation) && a.value.IsLike(b.value);
}

// Each effect is its own card's, made by the same script in the same way.
bool AreLikeEffects(Effect x, Card on_x, Effect y, Card on_y) {
  const EffectState& a = *x.operator->();
  const EffectState& b = *y.operator->();
  // Field ids differ from copy to copy, so what is compared is whether each effect's
  // owner_field_id is still its card's present one. The turn of registration matters only under
  // RESET_LATER_TURNS; otherwise effects registered at different times can match.
  return a.owner == on_x && b.owner == on_y && a.bearer == on_x && b.bearer == on_y &&
         a.owner_player == b.owner_player && !a.deleted && !b.deleted && a.cloned == b.cloned &&
         !a.is_flag && !b.is_flag && a.description == b.description && a.type == b.type &&
         a.code == b.code && a.category == b.category && a.flags == b.flags &&
         a.flags2 == b.flags2 && a.range == b.range && a.own_range == b.own_range &&
         a.opposing_range == b.opposing_range && a.hint_timing[0] == b.hint_timing[0] &&
         a.hint_timing[1] == b.hint_timing[1] && SameCount(a.count, b.count) &&
         a.reset == b.reset && a.reset_count == b.reset_count && a.reset_player == b.reset_player &&
         (!(a.reset & RESET_LATER_TURNS) || a.registered_in == b.registered_in) &&
         a.copy_id == b.copy_id &&
         (a.owner_field_id == on_x->real_field_id) == (b.owner_field_id == on_y->real_field_id) &&
         !a.condition_running && !b.condition_running && SameLabels(a, on_x, b, on_y) &&
         SameCallbacks(a, b);
}

// Nothing ties the card to another, or holds it apart from its copies.
bool StandsAlone(const CardState& c) {
  // One tie of any kind is enough to fail, and Compare asks this of both cards before it looks at
  // their fields. The ties themselves are therefore not compared later.
  return !c.ids_read && !c.kept_in_label && c.flags.empty() && c.counters.empty() &&
         !c.derivations && c.card_relations.empty() && c.card_targets.empty() &&
         c.targeted_by.empty() && c.survivals.empty() && !c.equip_target &&
         !c.previous_equip_target && c.equips.empty() && !c.overlay_target &&
         !c.previous_overlay_target && c.overlays.empty() && c.effect_relations.empty() &&
         c.materials.empty() && !c.monster_form && !c.being_summoned && !c.departing &&
         !(c.place.location & LOCATION_ONFIELD);
}

bool SameSnapshot(const CardSnapshot& a, const CardSnapshot& b) {
  return a.code == b.code && a.code2 == b.code2 && a.setcodes == b.setcodes &&
         a.controler == b.controler && a.location == b.location &&
         a.location_symbolic == b.location_symbolic && a.sequence == b.sequence &&
         a.sequence_symbolic == b.sequence_symbolic && a.position == b.position &&
         a.type == b.type && a.attribute == b.attribute && a.race == b.race && a.level == b.level &&
         a.rank == b.rank && a.lscale == b.lscale && a.link == b.link && a.attack == b.attack &&
         a.defense == b.defense && a.status == b.status && a.summon_location == b.summon_location &&
         a.summon_type == b.summon_type && a.summon_proc_complete == b.summon_proc_complete;
}

bool SameBattles(const CardState::Battles& a, const CardState::Battles& b) {
  return a.announced == b.announced && a.attacked == b.attacked &&
         a.attacked_directly == b.attacked_directly && a.opponents == b.opponents &&
         a.used_attacks == b.used_attacks;
}

// Whether an effect holds a group in its label object: a script may add to that group or empty it
// without writing to the effect, so what is found for its card is not kept.
bool HoldsAGroup(const CardState& c) {
  return std::ranges::any_of(
      c.effects, [](Effect effect) { return std::holds_alternative<Group>(effect->label_object); });
}

bool Compare(Card x, Card y) {
  // Effects are matched in list order, the first with the first and so on, so the same effects
  // registered in another order make the cards unlike. The sizes are compared first because the
  // loop indexes both lists by the length of one.
  const CardState& a = *x.operator->();
  const CardState& b = *y.operator->();
  if (!StandsAlone(a) || !StandsAlone(b)) return false;
  if (!SamePlace(a.place, b.place) || !SamePlace(a.previous, b.previous) ||
      a.previous.sequence != b.previous.sequence || !SameCause(a.cause, b.cause) ||
      !SameSnapshot(a.previous_on_field, b.previous_on_field)) {
    return false;
  }
  if (a.status != b.status || a.forbidden != b.forbidden || a.turn_id != b.turn_id ||
      a.turn_counter != b.turn_counter || a.destination != b.destination ||
      a.keeps_ties != b.keeps_ties || a.home_controler != b.home_controler ||
      a.control_hold != b.control_hold || a.last_spell_zone != b.last_spell_zone ||
      a.equipped_at != b.equipped_at || a.lost_target_as != b.lost_target_as ||
      a.summon_type != b.summon_type || a.summon_location != b.summon_location ||
      a.summon_player != b.summon_player || a.materials_unused != b.materials_unused ||
      a.summon_negated != b.summon_negated || a.special_summon_once != b.special_summon_once ||
      a.battle_position != b.battle_position || a.position_fixed_as != b.position_fixed_as ||
      !SameBattles(a.battles, b.battles)) {
    return false;
  }
  if (a.effects.size() != b.effects.size()) return false;
  for (std::size_t i = 0; i < a.effects.size(); ++i) {
    if (!AreLikeEffects(a.effects[i], x, b.effects[i], y)) return false;
  }
  return true;
}

}  // namespace

// What was found for two cards holds until either is written to. It is neither kept nor taken
// while a callback runs, as a condition that is running and a property being worked out are read
// as they stand.
bool AreLikeCopies(Card x, Card y) {
  // A card is like itself, and an empty handle is unlike a card. Returning here also keeps empty
  // handles from the dereferences below.
  if (x == y || !x || !y) return x == y;
  CardState& a = *x.operator->();
  CardState& b = *y.operator->();
  if (a.module != b.module || a.printed.code != b.printed.code || a.owner != b.owner) return false;
  const bool keeps = game().frames.empty() && !a.derivations && !b.derivations;
  if (keeps) {
    const CardState::Likeness& kept = b.likeness;
    // The answer lies on the second card alone and names one other card, so asking with the
    // arguments swapped does not find it. Kept at 5 own writes and 3 of the other's, it is passed
    // over as soon as either count has moved, say to 5 and 4.
    if (kept.other == x && kept.own_writes == b.writes && kept.others_writes == a.writes) {
      return kept.alike;
    }
  }
  const bool alike = Compare(x, y);
  if (keeps && !HoldsAGroup(a) && !HoldsAGroup(b)) {
    b.likeness = {.other = x, .own_writes = b.writes, .others_writes = a.writes, .alike = alike};
  }
  return alike;
}

Effect CounterpartOn(Card copy, Effect effect) {
  // The position is looked up on the effect's bearer, so the effect must have one. The third
  // effect there gives the copy's third; a copy with two effects gives an empty Effect, as does an
  // effect no longer in its bearer's list.
  const Effects& own = effect->bearer->effects;
  auto at = std::ranges::find(own, effect);
  if (at == own.end()) return {};
  auto index = static_cast<std::size_t>(at - own.begin());
  return index < copy->effects.size() ? copy->effects[index] : Effect();
}

}  // namespace engine
