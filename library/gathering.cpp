/*
 * Turns a procedure's rule and an effect's options into a choice of materials, and registers the
 * summon around it. The condition, target and operation made by AddProcedure run in that order,
 * with the chosen group passed on through the effect's label object. Testing and choosing both go
 * through Narrow, so they apply the same limits. Field lookups are shared between procedures while
 * one listing mark lasts, and are made afresh when there is none.
 */
#include "gathering.h"

#include <algorithm>
#include <bit>

#include "callbacks_run.h"
#include "makers.h"

namespace gathering {
namespace {

// Any kind other than Synchro and Xyz counts as Link, here and in MaterialKindOf.
SummonType SummonTypeOf(Reason kind) {
  if (kind == REASON_SYNCHRO) return SUMMON_TYPE_SYNCHRO;
  return kind == REASON_XYZ ? SUMMON_TYPE_XYZ : SUMMON_TYPE_LINK;
}

SummonType MaterialKindOf(Reason kind) {
  if (kind == REASON_SYNCHRO) return MATERIAL_SYNCHRO;
  return kind == REASON_XYZ ? MATERIAL_XYZ : MATERIAL_LINK;
}

void NoteForcingNothing(Player player);

// Nothing when no selection could satisfy both the rule and the options.
std::optional<Pick> Narrow(const Attempt& attempt, const Group& pool, Pick rule) {
  const AsMaterial& as = attempt.as;
  // The stricter bound wins on each side, and at least 1 material is needed: a rule of 2 to 99
  // with options of 1 to 3 becomes 2 to 3.
  rule.min = std::max({rule.min, attempt.options.min, 1});
  rule.max = std::min(rule.max, attempt.options.max);
  if (rule.min > rule.max || rule.min > pool.size()) return std::nullopt;
  // The count shows whether the search for forced materials ran any callback. Only a search that
  // found nothing and ran none is noted for the player, since a callback's answer may differ for
  // another summoned monster.
  const std::uint64_t asked = Duel::GetCallbacksRun().count;
  bool found = false;
  rule.required = material::MustBeMaterial(as.player, attempt.kind, as.summoned, found)
                      .Merge(attempt.options.required);
  if (!found && Duel::GetCallbacksRun().count == asked) NoteForcingNothing(as.player);
  // A forced or required card outside the pool rules the summon out, instead of being dropped from
  // the demand.
  if (!pool.Includes(rule.required)) return std::nullopt;

  // Wraps the rule's own check and can only turn its `ok` to false; the rest of the verdict passes
  // through. It refers to `attempt` without copying it, so the Pick must not outlive the Attempt.
  rule.check = [&attempt, &as, min = rule.min,
                check = std::move(rule.check)](const Group& materials) {
    Verdict verdict = check(materials);
    verdict.ok = verdict.ok && materials.size() >= min &&
                 (!attempt.options.check || attempt.options.check(materials)) &&
                 material::LeavesZone(materials, as.summoned, as.player);
    return verdict;
  };
  return rule;
}

// The options that an effect gave the summon, read where they lie.
const MaterialOptions* GivenOptions(const std::any& extra) {
  // The pointer form of any_cast gives null, not an exception, when `extra` holds another type.
  // The result points into `extra` and lasts only as long as it does.
  return extra.has_value() ? std::any_cast<MaterialOptions>(&extra) : nullptr;
}

}  // namespace

AsMaterial As(Card summoned, Reason kind, Player player) {
  if (!player.IsReal() && summoned) player = summoned.GetControler();
  return {summoned, SummonTypeOf(kind) | MaterialKindOf(kind), player};
}

namespace {

Group FieldGroup(Player player, Location own, Location opposing, bool face_up_only) {
  Group cards = Duel::GetFieldGroup(player, own, opposing);
  return face_up_only ? cards.Match(&Card::IsFaceup) : cards;
}

struct Found {
  Player player;
  Location own, opposing;
  bool face_up_only;
  CardList cards;
};

struct SharedLists {
  Duel::ListingMark mark;
  std::vector<Found> found;
  std::vector<Player> forcing_nothing;  // players with no effect that forces a material
};

// What the procedures asked in this listing share; null when they share nothing.
SharedLists* ListsOfThisListing() {
  const Duel::ListingMark mark = Duel::GetListingMark();
  if (!mark) return nullptr;
  SharedLists& lists = Duel::State<SharedLists>();
  // A new mark means that the earlier answers may be stale, so both lists are emptied before
  // anyone reads them.
  if (lists.mark != mark) {
    lists.mark = mark;
    lists.found.clear();
    lists.forcing_nothing.clear();
  }
  return &lists;
}

void NoteForcingNothing(Player player) {
  SharedLists* lists = ListsOfThisListing();
  if (lists && !KnownToForceNothing(player)) lists->forcing_nothing.push_back(player);
}

// The list that they share, found now if none of them has asked for it.
CardList Listed(SharedLists& lists, Player player, Location own, Location opposing,
                bool face_up_only) {
  for (const Found& known : lists.found) {
    if (known.player == player && known.own == own && known.opposing == opposing &&
        known.face_up_only == face_up_only) {
      return known.cards;
    }
  }
  CardList cards(FieldGroup(player, own, opposing, face_up_only));
  // An empty result is stored as well, so a fruitless lookup isn't repeated under the same mark.
  lists.found.push_back({player, own, opposing, face_up_only, cards});
  return cards;
}

}  // namespace

Group CardsIn(Player player, Location own, Location opposing, bool face_up_only) {
  if (SharedLists* lists = ListsOfThisListing()) {
    // Each call builds its own Group, which a caller such as Candidates can then take cards out
    // of.
    return Group(Listed(*lists, player, own, opposing, face_up_only).cards());
  }
  return FieldGroup(player, own, opposing, face_up_only);
}

CardList ListIn(Player player, Location own, Location opposing, bool face_up_only) {
  if (SharedLists* lists = ListsOfThisListing()) {
    return Listed(*lists, player, own, opposing, face_up_only);
  }
  return CardList(FieldGroup(player, own, opposing, face_up_only));
}

// False may also mean that nobody has searched yet or that no listing is under way, so it doesn't
// show that a material is forced.
bool KnownToForceNothing(Player player) {
  const SharedLists* lists = ListsOfThisListing();
  return lists && std::ranges::find(lists->forcing_nothing, player) != lists->forcing_nothing.end();
}

FaceUpMonsters MonstersOnField(Player player) {
  if (SharedLists* lists = ListsOfThisListing()) {
    CardList own = Listed(*lists, player, LOCATION_MZONE, LOCATION_NONE, true);
    return {own, Listed(*lists, player, LOCATION_NONE, LOCATION_MZONE, true)};
  }
  CardList own(FieldGroup(player, LOCATION_MZONE, LOCATION_NONE, true));
  return {own, CardList(FieldGroup(player, LOCATION_NONE, LOCATION_MZONE, true))};
}

Group Attempt::Candidates() const {
  // The player's face-up monsters, of which only the summoned monster may have to be taken out.
  if (!options.pool && options.required.empty()) {
    return CardsIn(as.player, LOCATION_MZONE, LOCATION_NONE, true).RemoveCard(as.summoned);
  }
  // The given pool is cloned, so the changes below leave the options as they were. Required cards
  // are merged in from wherever they lie, and a face-down card is dropped only if it is on the
  // field.
  Group cards =
      options.pool ? options.pool->Clone() : Duel::GetFieldGroup(as.player, LOCATION_MZONE);
  return cards.Merge(options.required).RemoveCard(as.summoned).Remove([](Card c) {
    return c.IsOnField() && c.IsFacedown();
  });
}

bool Attempt::CanGather(const Group& pool, const Pick& rule, bool no_selection_passes) const {
  std::optional<Pick> pick = Narrow(*this, pool, rule);
  // Narrow has already run by now, so what it notes about forced materials is kept even when the
  // caller knows that no selection passes and the search is skipped.
  return pick && !no_selection_passes && aux::CanSelectGroup(pool, *pick);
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
    if (const MaterialOptions* options = GivenOptions(extra)) {
      return is_possible({e, As(monster, kind), kind, *options});
    }
    return is_possible({e, As(monster, kind), kind, MaterialOptions{}});
  };
  auto target = [kind, choose = steps.choose](const Call& call) {
    Group materials =
        choose({call.e, As(call.c, kind, call.tp), kind, MaterialOptionsIn(call.extra)});
    // Carries the choice to the operation. An empty group, from a player who backs out or a rule
    // that can't be met, makes the target answer false.
    call.e.SetLabelObject(materials);
    return !materials.empty();
  };
  auto operation = [kind, use = steps.use](const Call& call) {
    Group materials = call.e.GetLabelObject<Group>();
    // The materials are recorded before `use` or the Graveyard moves them.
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
  bool found = false;
  return Permits(card, code, as, found);
}

bool Permits(Card card, EffectCode code, const AsMaterial& as, bool& found) {
  for (Effect effect : card.GetCardEffect(code)) {
    // Tells a card with no such effect from one whose effects all refuse. It is never set back to
    // false, so a caller can pass one flag through several cards. A single accepting effect is
    // enough.
    found = true;
    Callback value = effect.GetValue();
    if (!value || value(effect, as.summoned, as.player)) return true;
  }
  return false;
}

std::uint64_t Totals::Plus(int amount) const {
  // Bit n stands for total n, so adding an amount shifts every total up at once. The bounds keep
  // the shift defined; an amount outside them yields no totals, and totals of 64 or more fall off
  // the top.
  return amount > 0 && amount < kLimit ? bits_ << amount : 0;
}

// The card must count, so the old totals are replaced. From the initial total 0, a card worth 4 or
// 1 gives 4 and 1; a card worth 3 either way then gives 7 and 4.
void Totals::Add(int value, int other_value) { bits_ = Plus(value) | Plus(other_value); }

// The old totals stay, for a card that may be skipped: 7 and 4 with an optional 2 become 4, 6, 7
// and 9.
void Totals::AddOrLeaveOut(int value, int other_value) { bits_ |= Plus(value) | Plus(other_value); }

// The lowest set bit is the smallest total. With no bits set countr_zero answers 64, which the
// first test keeps from passing as a total.
bool Totals::HasBelow(int total) const { return bits_ != 0 && std::countr_zero(bits_) < total; }

}  // namespace gathering
