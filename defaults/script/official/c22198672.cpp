// Once per turn: you can target 1 Link Monster on the field; move it to a Main Monster Zone of its
// controller's that it points to. Once per turn: you can have 2 Link Monsters in the Main Monster
// Zones of one player exchange their zones.
#include <bit>

#include "card_script.h"

namespace c22198672 {

constexpr Passcode id = 22198672;

// The free Main Monster Zones that the monster points to on its controller's side.
static Zones free_linked_zones(Card c) { return c.GetLinkedZone() & ZONES_MMZ; }

static bool can_move(Card c) {
  Player p = c.GetControler();
  return Duel::GetLocationCount(
             p, LOCATION_MZONE,
             {.user = p, .reason = LOCATION_REASON_CONTROL, .zones = free_linked_zones(c)}) > 0;
}

static bool filter(Card c) { return c.IsLinkMonster() && can_move(c); }

static bool seqtg(const Call& call) {
  Query links = Both(LOCATION_MZONE).Where(filter);
  if (call.IsProbe()) return step::CanTarget(call, links);
  step::Target(call.tp, aux::Stringid(id, 2), links);
  return true;
}

static void seqop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Card target = step::RelatedTarget(call);
  if (!target || !can_move(target)) return;
  int shift = target.IsControler(call.tp) ? 0 : 16;
  Zones allowed = free_linked_zones(target) << shift;
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_TOZONE);
  Zones chosen = Duel::SelectDisableField(call.tp, 1, LOCATION_MZONE, LOCATION_MZONE, ~allowed);
  if (chosen == 0) return;
  Duel::MoveSequence(target, std::countr_zero(static_cast<std::uint32_t>(chosen)) - shift);
}

static bool chfilter2(Card c) { return c.IsLinkMonster() && c.GetSequence() < 5; }

static bool chfilter1(Card c) {
  return chfilter2(c) && Duel::IsExistingMatchingCard(
                             Own(c.GetControler(), LOCATION_MZONE).Where(chfilter2).Except(c));
}

static bool chtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(Both(LOCATION_MZONE).Where(chfilter1));
  return true;
}

static void chop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Card first = step::SelectOne(call.tp, HINTMSG_CONTROL, Both(LOCATION_MZONE).Where(chfilter1));
  if (!first) return;
  Duel::HintSelection(first);
  Card second =
      step::SelectOne(call.tp, HINTMSG_CONTROL,
                      Own(first.GetControler(), LOCATION_MZONE).Where(chfilter2).Except(first));
  if (!second) return;
  Duel::HintSelection(second);
  Duel::SwapSequence(first, second);
}

static void initial_effect(Card c) {
  Activation(c).Register();
  Ignition(c, LOCATION_FZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(seqtg)
      .SetOperation(seqop)
      .Register();
  Ignition(c, LOCATION_FZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1)
      .SetTarget(chtg)
      .SetOperation(chop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c22198672
