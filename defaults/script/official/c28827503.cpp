// Special Summon 1 monster from your hand with its effects negated, then Link Summon 1 Link monster
// using it; that Link Summon cannot be negated, and your opponent cannot respond to it. You can
// activate only 1 card with this name per turn. If a Link monster you control is destroyed by
// battle or card effect: you can banish this card from your Graveyard; add 1 monster with its
// original Type from your Graveyard to your hand.
#include "card_script.h"

namespace c28827503 {

constexpr Passcode id = 28827503;

static Group link_materials(Player tp) {
  return Duel::GetMatchingGroup(Own(tp, LOCATION_MZONE).Where(aux::FaceupFilter([](Card c) {
    return c.IsCanBeLinkMaterial();
  })));
}

static Query links(Player tp, Card required, const Group& materials) {
  Group pool = materials + required;
  return Own(tp, LOCATION_EXTRA).Where([required, pool](Card c) {
    return c.IsLinkSummonable({.required = required, .pool = pool});
  });
}

static Query summoned(const Call& call, const Group& materials) {
  Player tp = call.tp;
  return Own(call.tp, LOCATION_HAND).Where(step::Summonable(call)).Where([tp, materials](Card c) {
    return Duel::IsExistingMatchingCard(links(tp, c, materials));
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) &&
           Duel::IsExistingMatchingCard(summoned(call, link_materials(call.tp))) &&
           Duel::IsPlayerCanSpecialSummonCount(call.tp, 2);
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(2, call.tp, LOCATION_HAND | LOCATION_EXTRA));
  return true;
}

static bool link_summoned(Effect e) { return e.GetHandler().IsLinkSummoned(); }

static void shield(const Call& call) {
  Duel::SetChainLimitTillChainEnd(
      [](Effect, Player responding, Player limiting) { return responding == limiting; });
  call.e.GetLabelObject<Effect>().Reset();
  call.e.Reset();
}

// The Link Summon cannot be negated, and only its player may respond to it.
static void guard(Card source, Card link) {
  Effect undisabled = SingleEffect(source, EFFECT_CANNOT_DISABLE_SPSUMMON)
                          .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
                          .SetCondition(link_summoned)
                          .RegisterOn(link);
  Watcher(source, EVENT_SPSUMMON_SUCCESS)
      .SetLabelObject(undisabled)
      .SetCondition(link_summoned)
      .SetOperation(shield)
      .RegisterOn(link);
}

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Group materials = link_materials(call.tp);
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, summoned(call, materials));
  if (!monster || !Duel::SpecialSummonStep(monster, call.tp) || !monster.IsFaceup()) return;
  Effect disabled =
      SingleEffect(call.Handler(), EFFECT_DISABLE).SetReset(RESET_EVENT | RESETS_STANDARD);
  monster.RegisterEffect(disabled);
  monster.RegisterEffect(disabled.Clone().SetCode(EFFECT_DISABLE_EFFECT).SetValue(RESET_TURN_SET));
  Duel::SpecialSummonComplete();
  Card link = step::SelectOne(call.tp, HINTMSG_SPSUMMON, links(call.tp, monster, materials));
  if (!link) return;
  guard(call.Handler(), link);
  Duel::LinkSummon(call.tp, link, {.required = monster});
}

static bool was_link(Card c, Player tp) {
  if (!c.IsReason(REASON_BATTLE | REASON_EFFECT) || !c.IsPreviousControler(tp) ||
      !c.IsPreviousLocation(LOCATION_MZONE) || !c.IsPreviousPosition(POS_FACEUP) ||
      !(c.GetPreviousTypeOnField() & TYPE_LINK)) {
    return false;
  }
  Race race = c.GetOriginalRace();
  return Duel::IsExistingMatchingCard(Own(tp, LOCATION_GRAVE).Where([race](Card m) {
    return m.IsMonster() && m.IsOriginalRace(race) && m.IsAbleToHand();
  }));
}

// The original Types of the player's Link monsters among `cards`, which a card tells wherever it
// has moved since.
static Race races_of(const Group& cards) {
  return static_cast<Race>(cards.GetBitwiseOr([](Card c) { return c.GetOriginalRace(); }));
}

// The original Types of the fallen Link monsters of each event that the trigger answered, kept by
// the condition while they still show where they were: a second event can come before the trigger
// of the first is activated, and a fallen monster can move on before its own is.
struct FallenByEvent {
  Effect effect;
  int event_id = 0;
  Race races = RACE_NONE;
};

struct FallenOfEvents {
  std::vector<FallenByEvent> events;
};

static FallenByEvent* fallen_of(const Call& call) {
  for (FallenByEvent& fallen : Duel::State<FallenOfEvents>().events) {
    if (fallen.effect == call.e && fallen.event_id == call.event_id) return &fallen;
  }
  return nullptr;
}

// Stored only when it holds; asked again about the same event, it adds to what it kept.
static bool thcon(const Call& call) {
  if (call.eg.IsContains(call.Handler())) return false;
  if (!step::KeepEventCards(call, [tp = call.tp](Card c) { return was_link(c, tp); })) {
    return false;
  }
  Race races = races_of(step::KeptEventCards(call, call.eg));
  if (FallenByEvent* fallen = fallen_of(call)) {
    fallen->races = static_cast<Race>(fallen->races | races);
  } else {
    Duel::State<FallenOfEvents>().events.push_back({call.e, call.event_id, races});
  }
  return true;
}

// Kept for the link, as the fallen monsters forget where they were when they move again.
struct Fallen {
  Race races = RACE_NONE;
};

// The Types of the trigger's own event's fallen monsters, as its condition kept them.
static bool thtg(const Call& call) {
  if (call.IsProbe()) return true;
  const FallenByEvent* fallen = fallen_of(call);
  call.e.GetChainData<Fallen>().races = static_cast<Race>(
      (fallen ? fallen->races : RACE_NONE) | races_of(step::KeptEventCards(call, call.eg)));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_GRAVE));
  return true;
}

static void thop(const Call& call) {
  Race races = call.e.GetChainData<Fallen>().races;
  Query fetched = Own(call.tp, LOCATION_GRAVE).Where(aux::NecroValleyFilter([races](Card c) {
    return c.IsMonster() && c.IsAbleToHand() && (c.GetOriginalRace() & races);
  }));
  step::AddToHand(call.tp, fetched);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCost(Cost::SelfBanish)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28827503
