#include "board.h"

namespace {

constexpr Passcode kQuickLink = 15447747, kField = 16269385, kPairLink = 17382973,
                   kMaterial = 18236002, kFusion = 18514525, kSoloLink = 25725326;

Plain Member(int level = 4) {
  return {.type = TYPE_MONSTER | TYPE_EFFECT, .setcodes = {SET_PRANK_KIDS}, .level = level};
}
const Plain kKidsSpell = {.type = TYPE_SPELL, .setcodes = {SET_PRANK_KIDS}};

// What a Fusion Summon of the Fusion monster takes from the player's hand and Extra Deck: a Spell
// that Fusion Summons, the monster and two members.
struct FusionReady {
  Card spell, fusion;
  Group members;
};
FusionReady ReadyFusion(Board& board, Player player) {
  FusionReady ready;
  ready.spell = board.Place(player, LOCATION_HAND, {.type = TYPE_SPELL});
  Fusion::RegisterSummonEff(ready.spell);
  ready.fusion = board.Place(player, LOCATION_EXTRA, kFusion);
  ready.members = board.Fill(player, LOCATION_HAND, 2, Member());
  return ready;
}

// ---- The Link monster of two members

TEST(PrankKids, ThePairLinkSearchesAPrankKidsSpellOrTrapOnItsLinkSummon) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, kPairLink);
  Group members = board.Fill(me, LOCATION_MZONE, 2, Member());
  Card spell = board.Place(me, LOCATION_DECK, kKidsSpell);
  board.Place(me, LOCATION_DECK, Member());
  board.SpecialSummon(link)
      .Choose(members)
      .Trigger(link)
      .Offering({spell})
      .Choose({spell})
      .Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND) && board.WasShown(spell, opponent));

  Board plain;
  Card other = plain.Place(me, LOCATION_EXTRA, kPairLink);
  plain.Fill(me, LOCATION_MZONE, 2, Plain{});
  EXPECT_FALSE(plain.CanSpecialSummon(other));
}

// Its Tribute for a pair is once per turn by name, though a second copy has all it needs.
TEST(PrankKids, ThePairLinkTradesItselfOnceATurn) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, kPairLink);
  Card second = board.Place(me, LOCATION_MZONE, kPairLink);
  Group pool = board.Fill(me, LOCATION_GRAVE, 4, Member());
  board.Activate(first, 1).Choose({pool[0], pool[1]}).Resolve();
  EXPECT_TRUE(pool[0].IsLocation(LOCATION_HAND) && pool[1].IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.CanActivate(second, 1));
}

// Link Summoned amid an effect that goes on, it waits for that effect to end; a second copy
// Link Summoned that turn searches nothing.
TEST(PrankKids, ThePairLinkSearchesOnceATurnAfterTheSummoningEffect) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, kPairLink);
  Card copy = board.Place(me, LOCATION_EXTRA, kPairLink);
  Card spell = board.Place(me, LOCATION_DECK, kKidsSpell);
  board.Place(me, LOCATION_DECK, kKidsSpell);
  const SummonOptions as_link = {.type = SUMMON_TYPE_LINK, .ignore_conditions = true};
  board.SummonAmidEffect(link, board.Place(me, LOCATION_HAND), as_link)
      .Trigger(link)
      .Choose({spell})
      .Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_HAND));
  Duel::SendtoGrave(link, REASON_EFFECT);  // frees the Extra Monster Zone
  board.SummonByEffect(copy, as_link).NeverOffering(copy).Resolve();
  EXPECT_TRUE(copy.IsLocation(LOCATION_MZONE));
}

TEST(PrankKids, ThePairLinkTradesItselfForTwoCardsOfTwoNames) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kPairLink);
  Card a = board.Place(me, LOCATION_GRAVE, Member());
  Card twin = board.Place(me, LOCATION_GRAVE, {.code = a.GetCode()});
  Card spell = board.Place(me, LOCATION_GRAVE, kKidsSpell);
  board.Place(me, LOCATION_GRAVE, kSoloLink);
  board.Activate(link, 1).Choose({a, spell}).Resolve();
  EXPECT_TRUE(link.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(a.IsLocation(LOCATION_HAND) && spell.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(board.WasShown(a, opponent));
  EXPECT_TRUE(twin.IsLocation(LOCATION_GRAVE));

  // Copies of one name are no pair.
  Board same;
  Card other = same.Place(me, LOCATION_MZONE, kPairLink);
  Card one = same.Place(me, LOCATION_GRAVE, Member());
  same.Place(me, LOCATION_GRAVE, {.code = one.GetCode()});
  EXPECT_FALSE(same.CanActivate(other, 1));
}

// ---- The Fusion monster

TEST(PrankKids, TheFusionTradesAThousandAttackForADirectAttack) {
  Board board;
  auto [spell, fusion, members] = ReadyFusion(board, me);
  board.Activate(spell).Choose({fusion}).Choose(members).Trigger(fusion).Resolve();
  EXPECT_EQ(fusion.GetAttack(), 1600);
  board.Place(opponent, LOCATION_MZONE);
  board.Attack(fusion).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 6400);
  // Once per turn by name.
  auto [again, copy, more] = ReadyFusion(board, me);
  board.ToMainPhase2().Resolve();
  board.Activate(again).Choose({copy}).Choose(more).NeverOffering(copy).Resolve();
  EXPECT_EQ(copy.GetAttack(), 2600);
}

// The loss needs 1000 ATK at resolution: from exactly 1000 it applies and lets it attack directly.
TEST(PrankKids, TheFusionTradesItsAttackOnlyFromAThousandUp) {
  for (auto [weakened, after] : {std::pair(1600, 0), {1700, 900}}) {
    SCOPED_TRACE(weakened);
    Board board;
    auto [spell, fusion, members] = ReadyFusion(board, me);
    board.Activate(spell)
        .Choose({fusion})
        .Choose(members)
        .Trigger(fusion)
        .Meanwhile([&] { step::Give(fusion, fusion, EFFECT_UPDATE_ATTACK, -weakened); })
        .Resolve();
    EXPECT_EQ(fusion.GetAttack(), after);
    EXPECT_EQ(static_cast<bool>(fusion.IsHasEffect(EFFECT_DIRECT_ATTACK)), after == 0);
  }
}

// Turned face-down before it resolves, it loses nothing and gains nothing, flipped or not.
TEST(PrankKids, TheFusionTradesNothingFaceDown) {
  Board board;
  auto [spell, fusion, members] = ReadyFusion(board, me);
  board.Activate(spell)
      .Choose({fusion})
      .Choose(members)
      .Trigger(fusion)
      .Meanwhile([&] { Duel::ChangePosition(fusion, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  board.ChangePosition(me, fusion, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(fusion.GetAttack(), fusion.GetBaseAttack());
  EXPECT_FALSE(fusion.IsHasEffect(EFFECT_DIRECT_ATTACK));
}

TEST(PrankKids, TheFusionTradesItselfForTwoMembersThatCannotAttack) {
  Board board;
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  board.Fill(opponent, LOCATION_MZONE, 5, Plain{});  // only my own zones count
  Card a = board.Place(me, LOCATION_GRAVE, Member());
  Card b = board.Place(me, LOCATION_GRAVE, kMaterial);
  board.Place(me, LOCATION_GRAVE, kFusion);
  board.Activate(fusion, 1).Choose({a, b}).Resolve();
  EXPECT_TRUE(a.IsLocation(LOCATION_MZONE) && b.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanAttack(a));
  Card copy = board.Place(me, LOCATION_MZONE, kFusion);
  board.Place(me, LOCATION_GRAVE, Member());
  board.Place(me, LOCATION_GRAVE, kPairLink);
  EXPECT_FALSE(board.CanActivate(copy, 1));

  // Once per turn by name, though the second copy has all it needs.
  Board twice;
  Card first = twice.Place(me, LOCATION_MZONE, kFusion);
  Card second = twice.Place(me, LOCATION_MZONE, kFusion);
  Group pool = twice.Fill(me, LOCATION_GRAVE, 4, Member());
  twice.Activate(first, 1).Choose({pool[0], pool[1]}).Resolve();
  EXPECT_FALSE(twice.CanActivate(second, 1));

  // In a Main Monster Zone it needs only one other free zone, as its Tribute frees its own.
  for (auto [others, offered] : {std::pair(3, true), {4, false}}) {
    Board crowded;
    Card tributed = crowded.Place(me, LOCATION_MZONE, kFusion);
    crowded.Fill(me, LOCATION_MZONE, others, Plain{});
    crowded.Place(me, LOCATION_GRAVE, Member());
    crowded.Place(me, LOCATION_GRAVE, kMaterial);
    EXPECT_EQ(crowded.CanActivate(tributed, 1), offered) << others;
  }

  // With one target left, it alone is summoned.
  Board left;
  Card other = left.Place(me, LOCATION_MZONE, kFusion);
  Card c = left.Place(me, LOCATION_GRAVE, Member());
  Card d = left.Place(me, LOCATION_GRAVE, kMaterial);
  left.Activate(other, 1)
      .Choose({c, d})
      .Meanwhile([&] { Duel::Remove(d, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(c.IsLocation(LOCATION_MZONE));
  // Under the one-at-a-time marker by then, neither is summoned.
  Board marked;
  Card fourth = marked.Place(me, LOCATION_MZONE, kFusion);
  Card e = marked.Place(me, LOCATION_GRAVE, Member());
  Card f = marked.Place(me, LOCATION_GRAVE, kMaterial);
  marked.Activate(fourth, 1)
      .Choose({e, f})
      .Meanwhile([&] { marked.Affect(me, CARD_BLUEEYES_SPIRIT); })
      .Resolve();
  EXPECT_TRUE(e.IsLocation(LOCATION_GRAVE) && f.IsLocation(LOCATION_GRAVE));
  // Under the one-at-a-time marker, it is not offered.
  Board one;
  Card third = one.Place(me, LOCATION_MZONE, kFusion);
  one.Place(me, LOCATION_GRAVE, Member());
  one.Place(me, LOCATION_GRAVE, kMaterial);
  one.Affect(me, CARD_BLUEEYES_SPIRIT);
  EXPECT_FALSE(one.CanActivate(third, 1));
}

// ---- The Link monster of one member

TEST(PrankKids, TheSoloLinkIsLinkSummonedOncePerTurn) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, kSoloLink);
  Card copy = board.Place(me, LOCATION_EXTRA, kSoloLink);
  board.Place(me, LOCATION_MZONE, Member(5));
  Card low = board.Place(me, LOCATION_MZONE, Member(4));
  board.SpecialSummon(link).Offering({low}).Choose({low}).Resolve();
  EXPECT_TRUE(link.IsLinkSummoned());
  board.Place(me, LOCATION_MZONE, Member(3));
  EXPECT_FALSE(board.CanSpecialSummon(copy));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, copy));
}

// A member's self-Tribute cost, made replaceable as other cards may make it.
Card Tributer(Board& board) {
  Card member = board.Place(me, LOCATION_MZONE, Member());
  Quick(member, LOCATION_MZONE)
      .SetCost(Cost::Replaceable(Cost::SelfTribute))
      .SetOperation([](const Call& call) { Duel::Recover(call.tp, 100, REASON_EFFECT); })
      .Register();
  return member;
}

TEST(PrankKids, TheSoloLinkIsBanishedInPlaceOfAMembersCostInTheOpponentsTurn) {
  for (Location place : {LOCATION_MZONE, LOCATION_GRAVE}) {
    Board board({.turn_player = opponent});
    Card link = board.Place(me, place, kSoloLink);
    Card member = Tributer(board);
    board.Activate(member).Yes().Resolve();
    EXPECT_TRUE(link.IsLocation(LOCATION_REMOVED));
    EXPECT_TRUE(member.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(Duel::GetLP(me), 8100);
  }
  // Once per turn, and never in my own turn.
  Board board({.turn_player = opponent});
  Card first = board.Place(me, LOCATION_GRAVE, kSoloLink);
  Card second = board.Place(me, LOCATION_GRAVE, kSoloLink);
  board.Activate(Tributer(board)).Yes().Choose({first}).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_REMOVED));
  Card member = Tributer(board);
  board.Activate(member).Resolve();
  EXPECT_TRUE(member.IsLocation(LOCATION_GRAVE) && second.IsLocation(LOCATION_GRAVE));

  Board mine;
  Card link = mine.Place(me, LOCATION_MZONE, kSoloLink);
  Card tributed = Tributer(mine);
  mine.Activate(tributed).Resolve();
  EXPECT_TRUE(tributed.IsLocation(LOCATION_GRAVE) && link.IsLocation(LOCATION_MZONE));
}

// ---- The member that rewards its use as material

TEST(PrankKids, TheMaterialMemberBurnsAndCallsAnotherMemberAfterAPrankKidsLinkSummon) {
  Board board;
  Card member = board.Place(me, LOCATION_MZONE, kMaterial);
  Card link = board.Place(me, LOCATION_EXTRA, kSoloLink);
  board.Place(me, LOCATION_DECK, kMaterial);
  Card called = board.Place(me, LOCATION_DECK, Member());
  board.SpecialSummon(link)
      .Choose({member})
      .Trigger(member)
      .Yes()
      .Offering({called})
      .Choose({called})
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
  EXPECT_TRUE(called.IsPosition(POS_FACEUP_DEFENSE));

  // From the hand too, with the opponent's field full.
  Board hand;
  Card used = hand.Place(me, LOCATION_MZONE, kMaterial);
  Card solo = hand.Place(me, LOCATION_EXTRA, kSoloLink);
  Card held = hand.Place(me, LOCATION_HAND, Member());
  hand.Fill(opponent, LOCATION_MZONE, 5, Plain{});
  hand.SpecialSummon(solo).Choose({used}).Trigger(used).Yes().Resolve();
  EXPECT_TRUE(held.IsLocation(LOCATION_MZONE) && held.IsPosition(POS_FACEUP_DEFENSE));
}

TEST(PrankKids, TheMaterialMemberBurnsOncePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, kMaterial),
       second = board.Place(me, LOCATION_MZONE, kMaterial);
  Card link = board.Place(me, LOCATION_EXTRA, kPairLink);
  board.SpecialSummon(link)
      .Choose({first, second})
      .Trigger(first)
      .NoLongerOffering(second)
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
}

TEST(PrankKids, TheMaterialMemberIgnoresOtherSummons) {
  Board board;
  Card member = board.Place(me, LOCATION_MZONE, kMaterial);
  Card link = board.Place(me, LOCATION_EXTRA, {.type = TYPE_MONSTER | TYPE_LINK, .level = 1});
  Link::AddProcedure(link, {.min = 1, .max = 1});
  board.Place(me, LOCATION_DECK, Member());
  board.SpecialSummon(link).Choose({member}).NeverOffering(member).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

// ---- The Continuous Spell

TEST(PrankKids, TheSpellLinkSummonsInEitherMainPhaseOnceATurnForEachPlayer) {
  Board board({.turn_player = opponent});
  Card spell = board.Place(me, LOCATION_SZONE, kQuickLink, {.position = POS_FACEUP});
  Card copy = board.Place(me, LOCATION_SZONE, kQuickLink, {.position = POS_FACEUP});
  Card link = board.Place(me, LOCATION_EXTRA, kSoloLink);
  Card member = board.Place(me, LOCATION_MZONE, Member());
  board.Place(me, LOCATION_MZONE, Member(), {.position = POS_FACEDOWN_DEFENSE});
  board.Activate(spell).Choose({member}).Resolve();
  EXPECT_TRUE(link.IsLinkSummoned());
  board.Place(me, LOCATION_EXTRA, kPairLink);
  board.Fill(me, LOCATION_MZONE, 2, Member());
  EXPECT_FALSE(board.CanActivate(copy));
  board.ToBattlePhase().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(copy));
  // Gone before it resolves, it summons nothing.
  board.Activate(copy).Meanwhile([&] { Duel::SendtoGrave(copy, REASON_EFFECT); }).Resolve();
  EXPECT_FALSE(Duel::IsExistingMatchingCard(
      Own(me, LOCATION_MZONE).Where([](Card c) { return c.IsCode(kPairLink); })));
}

TEST(PrankKids, TheSpellShufflesMembersUpToTheAttackersAttackByAHundred) {
  struct Case {
    int attack;
    int chosen;  // 0: no selection is asked
    int after;
  };
  for (Case row : {Case{250, 2, 50}, {100, 1, 0}, {50, 0, 50}}) {
    SCOPED_TRACE(row.attack);
    Board board({.turn_player = opponent});
    Card spell = board.Place(me, LOCATION_GRAVE, kQuickLink);
    Group members = board.Fill(me, LOCATION_GRAVE, 3, Member());
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = row.attack});
    Group chosen;
    for (int i = 0; i < row.chosen; ++i) chosen = chosen + members[i];
    Play play = board.Attack(attacker).By(me).Trigger(spell);
    (row.chosen > 0 ? play.Choose(chosen) : play).Resolve();
    EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 3 - row.chosen);
    EXPECT_EQ(attacker.GetAttack(), row.after);
  }
}

// The bound is read from the attacker again at resolution: sent to the hand while the link waits,
// it now has its printed 100 ATK, so at most 1 card is shuffled, and nothing loses ATK.
TEST(PrankKids, TheSpellBoundsByTheAttackersCurrentAttackOnceItMovedOn) {
  Board board({.turn_player = opponent});
  Card spell = board.Place(me, LOCATION_GRAVE, kQuickLink);
  Group members = board.Fill(me, LOCATION_GRAVE, 3, Member());
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 100});
  SingleEffect(attacker, EFFECT_UPDATE_ATTACK)
      .SetValue(200)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
  board.Attack(attacker)
      .By(me)
      .Trigger(spell)
      .Meanwhile([&] { Duel::SendtoHand(attacker, REASON_EFFECT); })
      .AtMost(1)
      .Choose(members[0])
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 2);
  EXPECT_EQ(attacker.GetAttack(), 100);
}

// Once per turn by name: a second copy does not answer the next attack.
TEST(PrankKids, TheSpellShufflesMembersOnceATurn) {
  Board board({.turn_player = opponent});
  Card spell = board.Place(me, LOCATION_GRAVE, kQuickLink);
  Card copy = board.Place(me, LOCATION_GRAVE, kQuickLink);
  Group members = board.Fill(me, LOCATION_GRAVE, 2, Member());
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 100});
  board.Attack(attacker).By(me).Trigger(spell).Choose({members[0]}).Resolve();
  EXPECT_TRUE(members[0].IsLocation(LOCATION_DECK));
  Card second = board.Place(opponent, LOCATION_MZONE, {.attack = 100});
  board.Attack(second).NeverOffering(copy).Resolve();
}

// The Graveyard effect takes no heed of a guard over the Graveyard: every member can be shuffled.
TEST(PrankKids, TheSpellShufflesMembersThatAGraveyardGuardShields) {
  Board board({.turn_player = opponent});
  Card spell = board.Place(me, LOCATION_GRAVE, kQuickLink);
  Group members = board.Fill(me, LOCATION_GRAVE, 2, Member());
  board.Affect(members[0], EFFECT_NECRO_VALLEY);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 1000});
  board.Attack(attacker).By(me).Trigger(spell).Choose(members).Resolve();
  EXPECT_TRUE(members[0].IsLocation(LOCATION_DECK) && members[1].IsLocation(LOCATION_DECK));
  EXPECT_EQ(attacker.GetAttack(), 800);
}

// ---- The Field Spell

TEST(PrankKids, TheFieldSpellMaySearchAMemberAndIsActivatedOncePerTurn) {
  for (bool yes : {true, false}) {
    Board board;
    Card field = board.Place(me, LOCATION_HAND, kField);
    Card member = board.Place(me, LOCATION_DECK, Member());
    board.Place(me, LOCATION_DECK, kKidsSpell);
    Play play = board.Activate(field);
    (yes ? play.Yes() : play.No()).Resolve();
    EXPECT_EQ(member.IsLocation(LOCATION_HAND), yes);
    Duel::SendtoGrave(field, REASON_EFFECT);
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kField)));
  }
}

TEST(PrankKids, TheFieldSpellRewardsYourFusionAndLinkSummonsOfMembers) {
  Board board;
  board.Place(me, LOCATION_FZONE, kField);
  auto [spell, fusion, members] = ReadyFusion(board, me);
  Card mine = board.Place(me, LOCATION_MZONE);
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card field = Duel::GetFieldCard(me, LOCATION_FZONE, 0);
  board.Activate(spell)
      .Choose({fusion})
      .Choose(members)
      .Decline(fusion)
      .Trigger(field, 1)
      .Resolve();
  EXPECT_EQ(mine.GetAttack(), 1500);
  EXPECT_EQ(fusion.GetAttack(), 3100);
  Card link = board.Place(me, LOCATION_EXTRA, kSoloLink);
  Card material = board.Place(me, LOCATION_MZONE, Member());
  board.SpecialSummon(link).Choose({material}).Trigger(field, 2).Resolve();
  EXPECT_EQ(theirs.GetAttack(), 500);
  // Once per turn: a second Link Summon of a member lowers nothing.
  Duel::SendtoGrave(link, REASON_EFFECT);  // frees the Extra Monster Zone
  Card relinked = board.Place(me, LOCATION_EXTRA, kPairLink);
  Group pair = board.Fill(me, LOCATION_MZONE, 2, Member());
  board.SpecialSummon(relinked).Choose(pair).NeverOffering(field).Resolve();
  ASSERT_TRUE(relinked.IsLinkSummoned());
  EXPECT_EQ(theirs.GetAttack(), 500);
  // Once per turn: a second Fusion Summon of a member raises nothing.
  auto [again, second, more] = ReadyFusion(board, me);
  board.Activate(again)
      .Choose({second})
      .Choose(more)
      .Decline(second)
      .NeverOffering(field)
      .Resolve();
  EXPECT_EQ(mine.GetAttack(), 1500);
  // The gains stay after the Field Spell has gone.
  Duel::Destroy(field, REASON_EFFECT);
  EXPECT_EQ(fusion.GetAttack(), 3100);

  // Gone before its trigger resolves, it raises nothing.
  Board gone;
  Card left = gone.Place(me, LOCATION_FZONE, kField);
  auto [spell2, fusion2, members2] = ReadyFusion(gone, me);
  Card kept = gone.Place(me, LOCATION_MZONE);
  gone.Activate(spell2)
      .Choose({fusion2})
      .Choose(members2)
      .Decline(fusion2)
      .Trigger(left, 1)
      .Meanwhile([&] { Duel::SendtoHand(left, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(kept.GetAttack(), 1000);
}

TEST(PrankKids, TheFieldSpellIgnoresTheOpponentsFusionSummon) {
  Board board({.turn_player = opponent});
  Card field = board.Place(me, LOCATION_FZONE, kField);
  board.Place(me, LOCATION_MZONE);
  auto [spell, fusion, members] = ReadyFusion(board, opponent);
  board.Activate(spell)
      .Choose({fusion})
      .Choose(members)
      .Decline(fusion)
      .NeverOffering(field)
      .Resolve();
}

}  // namespace
