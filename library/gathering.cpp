#include "gathering.h"

#include <algorithm>
#include <bit>

#include "makers.h"

namespace gathering {
namespace {

SummonType SummonTypeOf(Reason kind) {
  if (kind == REASON_SYNCHRO) return SUMMON_TYPE_SYNCHRO;
  return kind == REASON_XYZ ? SUMMON_TYPE_XYZ : SUMMON_TYPE_LINK;
}

SummonType MaterialKindOf(Reason kind) {
  if (kind == REASON_SYNCHRO) return MATERIAL_SYNCHRO;
  return kind == REASON_XYZ ? MATERIAL_XYZ : MATERIAL_LINK;
}

// Nothing when no selection could satisfy both the rule and the options.
std::optional<Pick> Narrow(const Attempt& attempt, const Group& pool, Pick rule) {
  const AsMaterial& as = attempt.as;
  rule.min = std::max({rule.min, attempt.options.min, 1});
  rule.max = std::min(rule.max, attempt.options.max);
  if (rule.min > rule.max || rule.min > pool.size()) return std::nullopt;
  rule.required = aux::GetMustBeMaterialGroup(as.player, attempt.kind, as.summoned)
                      .Merge(attempt.options.required);
  if (!pool.Includes(rule.required)) return std::nullopt;

  rule.check = [&attempt, &as, min = rule.min, check = rule.check](const Group& materials) {
    Verdict verdict = check(materials);
    verdict.ok = verdict.ok && materials.size() >= min &&
                 (!attempt.options.check || attempt.options.check(materials)) &&
                 material::LeavesZone(materials, as.summoned, as.player);
    return verdict;
  };
  return rule;
}

}  // namespace

AsMaterial As(Card summoned, Reason kind, Player player) {
  if (!player.IsReal() && summoned) player = summoned.GetControler();
  return {summoned, SummonTypeOf(kind) | MaterialKindOf(kind), player};
}

Group CardsIn(Player player, Location own, Location opposing, bool face_up_only) {
  const auto gather = [&] {
    Group cards = Duel::GetFieldGroup(player, own, opposing);
    return face_up_only ? cards.Match(&Card::IsFaceup) : cards;
  };
  const Duel::ListingMark mark = Duel::GetListingMark();
  if (!mark) return gather();
  struct Found {
    Player player;
    Location own, opposing;
    bool face_up_only;
    std::vector<Card> cards;
  };
  struct Shared {
    Duel::ListingMark mark;
    std::vector<Found> found;
  };
  Shared& shared = Duel::State<Shared>();
  if (shared.mark != mark) {
    shared.mark = mark;
    shared.found.clear();
  }
  for (const Found& known : shared.found) {
    if (known.player == player && known.own == own && known.opposing == opposing &&
        known.face_up_only == face_up_only) {
      return Group(known.cards);
    }
  }
  Group cards = gather();
  shared.found.push_back({player, own, opposing, face_up_only, cards.cards()});
  return cards;
}

Group Attempt::Candidates() const {
  // The player's face-up monsters, of which only the summoned monster may have to be taken out.
  if (!options.pool && options.required.empty()) {
    return CardsIn(as.player, LOCATION_MZONE, LOCATION_NONE, true).RemoveCard(as.summoned);
  }
  Group cards =
      options.pool ? options.pool->Clone() : Duel::GetFieldGroup(as.player, LOCATION_MZONE);
  return cards.Merge(options.required).RemoveCard(as.summoned).Remove([](Card c) {
    return c.IsOnField() && c.IsFacedown();
  });
}

bool Attempt::CanGather(const Group& pool, const Pick& rule) const {
  std::optional<Pick> pick = Narrow(*this, pool, rule);
  return pick && aux::CanSelectGroup(pool, *pick);
}

Group Attempt::Gather(const Group& pool, const Pick& rule) const {
  std::optional<Pick> pick = Narrow(*this, pool, rule);
  if (!pick) return {};
  pick->cancelable = Duel::IsSummonCancelable();
  return aux::SelectUnselectGroup(as.player, pool, *pick);
}

Effect AddProcedure(Card c, Reason kind, const Steps& steps) {
  // A Pendulum Monster that lies face-up in the Extra Deck can only be Pendulum Summoned.
  auto condition = [kind, is_possible = steps.is_possible](Effect e, Card monster,
                                                           const std::any& extra) {
    if (monster.IsFaceup() && monster.IsType(TYPE_PENDULUM)) return false;
    return is_possible({e, As(monster, kind), kind, MaterialOptionsIn(extra)});
  };
  auto target = [kind, choose = steps.choose](const Call& call) {
    Group materials =
        choose({call.e, As(call.c, kind, call.tp), kind, MaterialOptionsIn(call.extra)});
    call.e.SetLabelObject(materials);
    return !materials.empty();
  };
  auto operation = [kind, use = steps.use](const Call& call) {
    Group materials = call.e.GetLabelObject<Group>();
    call.c.SetMaterial(materials);
    if (use) {
      use(call.c, materials);
    } else {
      Duel::SendtoGrave(materials, REASON_MATERIAL | kind);
    }
  };
  return SummonProcedure(c, LOCATION_EXTRA)
      .AddProperty(EFFECT_FLAG_IGNORE_IMMUNE | EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .SetValue(SummonTypeOf(kind))
      .Register();
}

bool Permits(Card card, EffectCode code, const AsMaterial& as) {
  for (Effect effect : card.GetCardEffect(code)) {
    Callback value = effect.GetValue();
    if (!value || value(effect, as.summoned, as.player)) return true;
  }
  return false;
}

void Totals::Add(int value, int other_value) {
  auto plus = [this](int amount) { return amount > 0 && amount < kLimit ? bits_ << amount : 0; };
  bits_ = plus(value) | plus(other_value);
}

bool Totals::HasBelow(int total) const { return bits_ != 0 && std::countr_zero(bits_) < total; }

}  // namespace gathering
