// The Vernusylph monsters' effect in the hand, which may end in a revival.
#include "card_script.h"
#include "payments.h"

namespace Vernusylph {
namespace {

constexpr Passcode kTexts = 9350312;  // every Vernusylph borrows this card's

// A probe also asks whether the card itself can be discarded, since the filter below speaks for
// the other card alone.
bool DiscardWithAnother(const Call& call) {
  if (call.IsProbe() && !call.Handler().IsDiscardable()) return false;
  return payments::DiscardWithAnother(
      call, [](Card other) { return other.IsMonster() || other.IsSetCard(SET_VERNUSYLPH); });
}

// `excluded` is a name that may not be revived, and 0 excludes none. Room and a fitting monster
// are checked before the question, so the player is not offered a revival that cannot be done.
void OfferRevival(const Call& call, Passcode excluded) {
  Query monsters = Own(call.tp, LOCATION_GRAVE)
                       .Where([excluded](Card c) {
                         return c.IsAttribute(ATTRIBUTE_EARTH) && !(excluded && c.IsCode(excluded));
                       })
                       .Where(aux::NecroValleyFilter(step::Summonable(call)));
  if (!step::HasRoom(call.tp) || !Duel::IsExistingMatchingCard(monsters)) return;
  if (!Duel::SelectYesNo(call.tp, aux::Stringid(kTexts, 1))) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, monsters);
  // The break makes the revival happen after the card's own effect and not at the same time.
  Duel::BreakEffect();
  Duel::SpecialSummon(monster, call.tp);
}

bool IsNonEarthMonsterEffect(Effect, Effect activated) {
  return activated.IsMonsterEffect() && activated.GetHandler().IsAttributeExcept(ATTRIBUTE_EARTH);
}

}  // namespace

Effect CreateSpSummonEffect(Card c, Passcode id, const OwnEffect& own) {
  return Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, own.description))
      .SetCategory(own.category | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, own.description})
      .SetCost(Cost::Replaceable(DiscardWithAnother))
      .SetTarget([target = own.target](const Call& call) {
        // On a probe the card's own target decides. On the real call its answer is ignored, and
        // the revival is announced as merely possible, because the player may decline it.
        if (call.IsProbe()) return static_cast<bool>(target(call));
        target(call);
        Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON,
                                       CardsFrom(1, call.tp, LOCATION_GRAVE));
        return true;
      })
      .SetOperation([operation = own.operation](const Call& call) {
        Outcome outcome = operation(call);
        // The card's own operation decides whether the revival is offered and which name it leaves
        // out. The lock below applies in either case.
        if (outcome.proceed) OfferRevival(call, outcome.excluded);
        step::LockPlayer(call, EFFECT_CANNOT_ACTIVATE, aux::Stringid(kTexts, 2))
            .SetValue(IsNonEarthMonsterEffect);
      });
}

void AddSpSummonEffect(Card c, Passcode id, const OwnEffect& own) {
  CreateSpSummonEffect(c, id, own).Register();
}

}  // namespace Vernusylph
