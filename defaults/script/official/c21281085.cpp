// 1 Tuner + 1 or more non-Tuner monsters
// Once per turn, during the Main Phase: you can Tribute any number of Fabled monsters; take control
// of that many face-up monsters your opponent controls, whose effects are negated. Once per turn,
// from your Graveyard: you can target 1 other Fabled card there; return this card to the Extra
// Deck, and if you do, add that card to your hand.
#include "families/fabled.h"

namespace c21281085 {

// Two independent effects share this card: a quick effect on the field that trades Tributes for
// control, and a Graveyard effect that swaps this card for another. The first targets nothing, so
// ctltg just proves that one exchange is possible and ctlop makes the choices on resolution. The
// second fixes its target on activation, and thop moves that card after this one has reached the
// Extra Deck.
constexpr Passcode id = 21281085;

static bool releasable(Card c) { return c.IsReleasableByEffect() && fabled::IsMember(c); }

static Query takeable(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsAbleToChangeControler();
  });
}

// Counts the zones tp could use for a change of control once the leaving cards are gone, so a full
// field can still qualify.
static int control_zones(Player tp, const Group& leaving) {
  return Duel::GetMZoneCount(tp, leaving, {.reason = LOCATION_REASON_CONTROL});
}

static bool ctltg(const Call& call) {
  if (call.IsProbe()) {
    Player tp = call.tp;
    // One Tribute that leaves a usable zone is enough to activate; larger numbers are tested in
    // ctlop.
    return Duel::IsExistingMatchingCard(Own(tp, LOCATION_MZONE).Where([tp](Card c) {
             return releasable(c) && control_zones(tp, c) > 0;
           })) &&
           Duel::IsExistingMatchingCard(takeable(call));
  }
  Duel::SetOperationInfo(CATEGORY_RELEASE, CardsFrom(1, call.tp, LOCATION_MZONE));
  Duel::SetOperationInfo(CATEGORY_CONTROL, CardsFrom(1, call.Opponent(), LOCATION_MZONE));
  return true;
}

static void ctlop(const Call& call) {
  Group taken = Duel::GetMatchingGroup(takeable(call));
  if (taken.empty()) return;
  Group tributes = Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE).Where(releasable));
  if (tributes.empty()) return;
  Player tp = call.tp;
  // No more Tributes than there are monsters to take, and each must be matched by a zone. With all
  // five Main Monster Zones full, Tributing one monster there and one in an Extra Monster Zone
  // opens a single usable zone for two monsters, so that pair is refused.
  Group picked = aux::SelectUnselectGroup(
      tp, tributes,
      {.min = 1,
       .max = taken.size(),
       .check = [tp](const Group& g) { return control_zones(tp, g) >= g.size(); },
       .hint = HINTMSG_RELEASE});
  if (picked.empty() || Duel::Release(picked, REASON_EFFECT) == 0) return;
  Group released = Duel::GetOperatedGroup();
  // Counts what was really Tributed, not what was picked: if three are picked and two are
  // released, two monsters change sides.
  int count = released.size();
  if (count == 0) return;
  // Queried afresh because the Tributes may have changed the field; a Tributed card that turns up
  // on the opponent's side is left out.
  Query left = takeable(call).Except(released);
  Group chosen = step::Select(tp, HINTMSG_CONTROL, Duel::GetMatchingGroup(left), count);
  if (chosen.empty()) return;
  Duel::HintSelection(chosen);
  if (Duel::GetControl(chosen, tp) == 0) return;
  // Reads the operated group again, which now holds the monsters GetControl moved, so one that
  // stayed with the opponent keeps its effects.
  for (Card monster : Duel::GetOperatedGroup()) monster.NegateEffects(call.Handler());
}

static Query recoverable(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE)
      .Where([](Card c) { return fabled::IsMember(c) && c.IsAbleToHand(); })
      .Except(call.Handler());
}

static bool thtg(const Call& call) {
  Card c = call.Handler();
  if (call.chkc) return recoverable(call).Matches(call.chkc);
  if (call.IsProbe()) return c.IsAbleToExtra() && Duel::IsExistingTarget(recoverable(call));
  Group target = step::Target(call.tp, HINTMSG_ATOHAND, recoverable(call));
  Duel::SetOperationInfo(CATEGORY_TOEXTRA, TheCards(c));
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(target));
  return true;
}

static void thop(const Call& call) {
  Card c = call.Handler();
  // A nonzero result is not enough, as the card may have ended up somewhere else; unless it is in
  // the Extra Deck, the target stays where it is.
  if (!c.IsRelateToEffect(call.e) || Duel::SendtoDeck(c, SEQ_DECKSHUFFLE, REASON_EFFECT) == 0 ||
      !c.IsLocation(LOCATION_EXTRA)) {
    return;
  }
  if (Card tc = step::RelatedTarget(call)) Duel::SendtoHand(tc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c);

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_RELEASE | CATEGORY_CONTROL)
      .SetCountLimit(1)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER)
      .SetCondition([](const Call&) { return Duel::IsMainPhase(); })
      .SetTarget(ctltg)
      .SetOperation(ctlop)
      .Register();

  // This limit is keyed by id, so copies of the card share one use per turn, while the limit of
  // the quick effect counts for each copy on its own.
  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOEXTRA | CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_FABLED}};
}

}  // namespace c21281085
