// While this card is in your Monster Zone, once per turn, you can use 1 Cyberse monster in your
// hand as material for the Link Summon of a Cyberse Link monster that uses this card as material.
// During your End Phase, while this card is in your Graveyard: you can banish it, then target 2
// Link monsters in your Graveyard, at least 1 of them Cyberse; return them to the Extra Deck. You
// can only use this effect once per turn.
#include "card_script.h"

namespace c16684346 {

constexpr Passcode id = 16684346;

// The flag that marks a hand card as offered while the materials of one Link Summon are chosen.
struct FlagMap {
  std::vector<std::pair<Card, Effect>> offered;
};

static Group extra_value(Effect e, const ExtraMaterial& ask) {
  Card c = e.GetHandler();
  FlagMap& flags = Duel::State<FlagMap>();
  switch (ask.stage) {
    case ExtraMaterial::kOffer: {
      if (ask.type != SUMMON_TYPE_LINK || !ask.summoned.IsRace(RACE_CYBERSE) ||
          Duel::HasFlagEffect(ask.player, id)) {
        return Group();
      }
      Effect flag = c.RegisterFlagEffect(id, RESET_NONE);
      flags.offered.emplace_back(c, flag);
      return Group::FromCards({c});
    }
    case ExtraMaterial::kUsed:
      if ((ask.type & SUMMON_TYPE_LINK) == SUMMON_TYPE_LINK && ask.used.size() > 0 &&
          !Duel::HasFlagEffect(ask.player, id)) {
        Duel::Hint(HINT_CARD, ask.player, id);
        Duel::RegisterFlagEffect(ask.player, id, RESET_PHASE | PHASE_END);
      }
      return Group();
    case ExtraMaterial::kDone: {
      auto entry = std::ranges::find(flags.offered, c, &std::pair<Card, Effect>::first);
      if (entry != flags.offered.end()) {
        entry->second.Reset();
        flags.offered.erase(entry);
      }
      return Group();
    }
  }
  return Group();
}

static bool extra_check(Effect e, Group materials, Group, Card) {
  int flagged = materials.FilterCount([](Card c) { return c.HasFlagEffect(id); });
  if (flagged == 0) return true;
  Player player = e.GetHandlerPlayer();
  return flagged < 2 && materials.IsExists([player](Card c) {
    return c.IsCode(id) && c.IsLocation(LOCATION_MZONE) && c.IsControler(player);
  });
}

static bool grant_filter(Effect, Card c) {
  return c.IsRace(RACE_CYBERSE) && c.IsCanBeLinkMaterial();
}

static bool tecon(const Call& call) { return Duel::IsTurnPlayer(call.tp); }

static bool pair_holds_cyberse(const Group& pair) {
  return pair.IsExists([](Card c) { return c.IsRace(RACE_CYBERSE); });
}

static bool tetg(const Call& call) {
  if (call.chkc) return false;
  Group pool = Duel::GetMatchingGroup(Own(call.tp, LOCATION_GRAVE).Where([e = call.e](Card c) {
    return c.IsLinkMonster() && c.IsCanBeEffectTarget(e);
  }));
  Pick pick = {.min = 2, .check = pair_holds_cyberse, .hint = HINTMSG_TODECK};
  if (call.IsProbe()) return aux::CanSelectGroup(pool, pick);
  Group targets = aux::SelectUnselectGroup(call.tp, pool, pick);
  Duel::SetTargetCard(targets);
  Duel::SetOperationInfo(CATEGORY_TOEXTRA, TheCards(targets));
  return true;
}

static void teop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  if (targets.size() > 0) Duel::SendtoDeck(targets, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static void initial_effect(Card c) {
  aux::GlobalCheck(id, [] { Duel::State<FlagMap>(); });

  Effect material = PlayerEffect(c, LOCATION_HAND, EFFECT_EXTRA_MATERIAL, Side::You)
                        .SetValue(extra_value)
                        .SetOperation(extra_check);
  Effect::CreateEffect(c)
      .SetType(EFFECT_TYPE_FIELD | EFFECT_TYPE_GRANT)
      .SetRange(LOCATION_MZONE)
      .SetTargetRange(LOCATION_HAND, LOCATION_NONE)
      .SetTarget(grant_filter)
      .SetLabelObject(material)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_PHASE + PHASE_END)
      .SetCategory(CATEGORY_TOEXTRA)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(tecon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(tetg)
      .SetOperation(teop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16684346
