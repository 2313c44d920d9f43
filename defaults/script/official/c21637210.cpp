// 3+ Effect Monsters. Once per turn by name, as a quick effect: return to the hand up to as many of
// the opponent's cards on the field or in the Graveyard as there are kinds among Ritual, Fusion,
// Synchro and Xyz in your face-up monsters and Graveyard, and gain 500 ATK for each. Once per turn
// by name, when a monster in a zone it points to is destroyed by battle or sent to the Graveyard:
// target a Cyberse monster in your Graveyard and Special Summon it.
#include "card_script.h"

namespace c21637210 {

constexpr Passcode id = 21637210;
constexpr CardType kKinds = TYPE_RITUAL | TYPE_FUSION | TYPE_SYNCHRO | TYPE_XYZ;

static int variety(Player tp) {
  Group monsters =
      Duel::GetMatchingGroup(Own(tp, LOCATION_MZONE | LOCATION_GRAVE).Where([](Card m) {
        return m.IsMonster() && (m.IsLocation(LOCATION_GRAVE) || m.IsFaceup());
      }));
  return monsters.GetBinClassCount([](Card m) { return m.GetType() & kKinds; });
}

static Query returnable(const Call& call) {
  return Opposing(call.tp, LOCATION_ONFIELD | LOCATION_GRAVE).Where(&Card::IsAbleToHand);
}

static bool thtg(const Call& call) {
  if (call.chkc) return returnable(call).Matches(call.chkc);
  int kinds = variety(call.tp);
  if (call.IsProbe()) return kinds > 0 && Duel::IsExistingTarget(returnable(call));
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_RTOHAND, returnable(call), 1, kinds);
}

static void thop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  if (targets.empty() || Duel::SendtoHand(targets, REASON_EFFECT) == 0) return;
  int returned =
      Duel::GetOperatedGroup().FilterCount([](Card m) { return m.IsLocation(LOCATION_HAND); });
  if (returned == 0) return;
  Card c = call.Handler();
  step::Give(c, c, EFFECT_UPDATE_ATTACK, returned * 500, RESET_EVENT | RESETS_STANDARD_DISABLE);
}

// A monster that left a zone this card points to, on either side.
static bool left_linked_zone(Card self, Card m) {
  if (!m.IsPreviousLocation(LOCATION_MZONE)) return false;
  int bit = m.GetPreviousSequence() + (m.IsPreviousControler(self.GetControler()) ? 0 : 16);
  return (self.GetLinkedZone() >> bit) & 1;
}

static void raise(const Call& call) {
  Duel::RaiseSingleEvent(call.Handler(), {.code = EVENT_CUSTOM + id,
                                          .ep = PLAYER_0,
                                          .ev = 0,
                                          .re = call.e,
                                          .r = REASON_NONE,
                                          .rp = call.tp});
}

static Query cyberse(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([call](Card m) {
    return m.IsRace(RACE_CYBERSE) && m.IsCanBeSpecialSummoned(call.e, call.tp);
  });
}

static bool sptg(const Call& call) {
  if (call.chkc) return cyberse(call).Matches(call.chkc);
  if (call.IsProbe()) return step::HasRoom(call.tp) && Duel::IsExistingTarget(cyberse(call));
  return step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON, cyberse(call), 1,
                                1, call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfType(TYPE_EFFECT), .min = 3});

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP, TIMING_DAMAGE_STEP | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .SetCondition([](Effect) { return aux::StatChangeDamageStepCondition(); })
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Effect battle =
      Watcher(c, LOCATION_MZONE, EVENT_BATTLE_DESTROYED)
          .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
          .SetCondition([](const Call& call) {
            Card self = call.Handler();
            return call.eg.IsExists([self](Card m) { return left_linked_zone(self, m); });
          })
          .SetOperation(raise)
          .Register();
  battle.Clone()
      .SetCode(EVENT_TO_GRAVE)
      .SetCondition([](const Call& call) {
        Card self = call.Handler();
        return call.eg.IsExists(
            [self](Card m) { return !m.IsReason(REASON_BATTLE) && left_linked_zone(self, m); });
      })
      .Register();

  OptionalTrigger(c, EVENT_CUSTOM + id)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_SINGLE_RANGE | EFFECT_FLAG_DELAY)
      .SetRange(LOCATION_MZONE)
      .SetCountLimit(1, {id, 1})
      .SetTarget(sptg)
      .SetOperation(step::SummonTarget)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21637210
