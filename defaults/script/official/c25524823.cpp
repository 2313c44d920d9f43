// You can Tribute Summon this card by Tributing 3 monsters. If its Level is 7 or more, you can
// Tribute Summon it by Tributing 1 Gravekeepers monster. If this card is Tribute Summoned: you can
// apply as many of these effects as the Gravekeepers monsters Tributed for it, each once:
// - This card gains ATK equal to 100 times the total Levels of the monsters Tributed for it.
// - Destroy all face-down monsters your opponent controls.
// - All face-up monsters your opponent controls lose 2000 ATK and DEF.
#include "families/gravekeepers.h"

namespace c25524823 {

constexpr Passcode id = 25524823;

enum Choice : int { kGain = 1, kDestroy = 2, kWeaken = 4 };

static Filter one_tribute(Player tp) {
  return [tp](Card c) { return (c.IsControler(tp) || c.IsFaceup()) && gravekeepers::Is(c); };
}

static SummonTributes one_of(Player tp, const SummonTerms& terms, bool cancelable) {
  return {.min = 1, .max = 1, .filter = one_tribute(tp), .terms = terms, .cancelable = cancelable};
}

static bool otcon(Effect, Card c, int min_tributes, const SummonTerms& terms) {
  if (!c) return true;
  if (min_tributes > 1 || c.GetLevel() <= 6) return false;
  return Duel::CheckTribute(c, one_of(c.GetControler(), terms, false));
}

static bool ottg(const Call& call) {
  const auto* terms = std::any_cast<SummonTerms>(&call.extra);
  Group tribute =
      Duel::SelectTribute(call.tp, call.c, one_of(call.tp, terms ? *terms : SummonTerms{}, true));
  if (tribute.empty()) return false;
  call.e.SetLabelObject(tribute);
  return true;
}

static void otop(const Call& call) {
  Group tribute = call.e.GetLabelObject<Group>();
  call.e.ClearLabelObject();
  call.c.SetMaterial(tribute);
  Duel::Release(tribute, REASON_SUMMON | REASON_MATERIAL);
}

// The Level total is the label of the record; the Gravekeepers count, that of the trigger.
static void matcheck(Effect e, Card c) {
  Group materials = c.GetMaterial();
  e.SetLabel(materials.GetSum(&Card::GetLevel));
  e.GetLabelObject<Effect>().SetLabel(materials.FilterCount(gravekeepers::Is));
}

static int level_total(Effect trigger) { return trigger.GetLabelObject<Effect>().GetLabel(); }

// A Tribute Summon that Tributed nothing ran no check: the labels are an earlier summon's.
static bool sumcon(const Call& call) {
  Card c = call.Handler();
  return c.IsTributeSummoned() && c.GetMaterialCount() > 0;
}

static Query facedown(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFacedown);
}

static Query faceup(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
}

struct Offer {
  Choice choice;
  StringId description;
};

static std::vector<Offer> offered(const Call& call, int chosen) {
  std::vector<Offer> offers;
  if (!(chosen & kGain) && level_total(call.e) > 0) offers.push_back({kGain, aux::Stringid(id, 2)});
  if (!(chosen & kDestroy) && Duel::IsExistingMatchingCard(facedown(call))) {
    offers.push_back({kDestroy, aux::Stringid(id, 3)});
  }
  if (!(chosen & kWeaken) && Duel::IsExistingMatchingCard(faceup(call))) {
    offers.push_back({kWeaken, aux::Stringid(id, 4)});
  }
  return offers;
}

static bool sumtg(const Call& call) {
  int left = call.e.GetLabel();
  if (call.IsProbe()) return left > 0 && !offered(call, 0).empty();
  int chosen = 0;
  while (true) {
    std::vector<Offer> offers = offered(call, chosen);
    if (offers.empty()) break;
    std::vector<StringId> descriptions;
    for (const Offer& offer : offers) descriptions.push_back(offer.description);
    chosen |= offers[Duel::SelectOption(call.tp, descriptions)].choice;
    --left;
    if (left <= 0 || offers.size() == 1 || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 5))) {
      break;
    }
  }
  call.e.SetLabel(chosen);
  if (chosen & kDestroy) {
    Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(Duel::GetMatchingGroup(facedown(call))));
  }
  return true;
}

static void sumop(const Call& call) {
  int chosen = call.e.GetLabel();
  if (chosen & kGain) {
    if (Card c = step::FaceupSelf(call)) {
      step::Give(c, c, EFFECT_UPDATE_ATTACK, 100 * level_total(call.e),
                 RESET_EVENT | RESETS_STANDARD_DISABLE);
    }
  }
  if (chosen & kDestroy) {
    Duel::Destroy(Duel::GetMatchingGroup(facedown(call)), REASON_EFFECT);
  }
  if (chosen & kWeaken) {
    Card c = call.Handler();
    for (Card tc : Duel::GetMatchingGroup(faceup(call))) {
      step::Give(c, tc, EFFECT_UPDATE_ATTACK, -2000);
      step::Give(c, tc, EFFECT_UPDATE_DEFENSE, -2000);
    }
  }
}

static void initial_effect(Card c) {
  aux::AddNormalSummonProcedure(c, {.min = 3, .max = 3, .description = aux::Stringid(id, 0)});

  SingleEffect(c, EFFECT_SUMMON_PROC)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetCondition(otcon)
      .SetTarget(ottg)
      .SetOperation(otop)
      .SetValue(SUMMON_TYPE_TRIBUTE)
      .Register();

  Effect trigger = OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
                       .SetDescription(aux::Stringid(id, 6))
                       .SetCondition(sumcon)
                       .SetTarget(sumtg)
                       .SetOperation(sumop)
                       .Register();
  Effect record = SingleEffect(c, EFFECT_MATERIAL_CHECK).SetValue(matcheck).Register();
  trigger.SetLabelObject(record);
  record.SetLabelObject(trigger);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GRAVEKEEPERS}};
}

}  // namespace c25524823
