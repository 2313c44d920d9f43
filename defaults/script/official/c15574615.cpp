// Must be Special Summoned from your hand by sending the four monsters that it names from your
// hand or field to the Graveyard. You can Tribute this card to target those four in your
// Graveyard, one of each; Special Summon them.
#include "card_script.h"

namespace c15574615 {

constexpr Passcode id = 15574615;
constexpr std::array<Passcode, 4> kNamed = {80208158, 16796157, 43791861, 79185500};

static bool spfilter(Card c) {
  return c.IsAbleToGraveAsCost() && c.IsCode({kNamed[0], kNamed[1], kNamed[2], kNamed[3]});
}

// Whether the cards not yet used bear the codes from `next` on, each a different card.
static bool matches(const Group& unused, std::size_t next) {
  if (next == kNamed.size()) return true;
  for (Card card : unused) {
    if (card.IsCode(kNamed[next]) && matches(unused - card, next + 1)) return true;
  }
  return false;
}

static Verdict rescon(const Group& picked) { return matches(picked, 0); }

static bool each_code(const Call& call) {
  if (Duel::GetLocationCount(call.tp, LOCATION_MZONE) <= -4) return false;
  for (Passcode code : kNamed) {
    if (!Duel::IsExistingMatchingCard(
            Own(call.tp, LOCATION_HAND | LOCATION_MZONE)
                .Where([code](Card c) { return c.IsCode(code) && c.IsAbleToGraveAsCost(); })
                .Except(call.c))) {
      return false;
    }
  }
  return true;
}

static Query named_in_grave(const Call& call, Passcode code) {
  return Own(call.tp, LOCATION_GRAVE).Where([code, call](Card c) {
    return c.IsCode(code) && c.IsCanBeSpecialSummoned(call.e, call.tp) &&
           c.IsCanBeEffectTarget(call.e);
  });
}

static bool target(const Call& call) {
  if (call.chkc) return false;
  if (call.IsProbe()) {
    if (Duel::IsPlayerAffectedByEffect(call.tp, CARD_BLUEEYES_SPIRIT)) return false;
    if (Duel::GetLocationCount(call.tp, LOCATION_MZONE) <= 2) return false;
    for (Passcode code : kNamed) {
      if (!Duel::IsExistingMatchingCard(named_in_grave(call, code))) return false;
    }
    return true;
  }
  Group targets;
  for (Passcode code : kNamed) {
    targets.Merge(step::Target(call.tp, HINTMSG_SPSUMMON, named_in_grave(call, code)));
  }
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, TheCards(targets));
}

static void operation(const Call& call) {
  if (Duel::IsPlayerAffectedByEffect(call.tp, CARD_BLUEEYES_SPIRIT)) return;
  Group targets = Duel::GetTargetCards(call.e);
  if (targets.empty() ||
      static_cast<int>(targets.size()) > Duel::GetLocationCount(call.tp, LOCATION_MZONE)) {
    return;
  }
  Duel::SpecialSummon(targets, call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();

  Price four =
      price::ToGrave(Yours(LOCATION_HAND | LOCATION_MZONE, spfilter), {.min = 4, .check = rescon});
  PaidProcedure(c, LOCATION_HAND, four.If(each_code)).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(Cost::SelfTribute)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kNamed[0], kNamed[1], kNamed[2], kNamed[3]}};
}

}  // namespace c15574615
