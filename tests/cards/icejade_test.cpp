/*
 * Plays out duels with the Icejade cards and checks where cards end up, what may be summoned and
 * what may be activated. A test sets up a Board, starts a play and chains the answers in the order
 * the game asks for them, cost and target first; Resolve ends the chain, and the checks after it
 * read the outcome. Meanwhile runs a step while the link waits between activation and resolution,
 * which is how a card is made to leave too early. The Duel:: queries take no Board, so they go by
 * shared duel state.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

// kNamed is never placed on a board: it is the name the caller is expected to answer to while
// equipped. kToken serves to find the Token on the field once the caller's effect has made it.
constexpr Passcode kEquip = 1295442, kNamed = 7142724, kCaller = 18494511, kToken = 18494512,
                   kReviver = 28762303;

const Plain kIcejade = {
    .type = TYPE_EFFECT, .setcodes = {SET_ICEJADE}, .attribute = ATTRIBUTE_WATER};
const Plain kWater = {.attribute = ATTRIBUTE_WATER};
// This one and kWaterExtra differ in attribute alone, so that is what must tell them apart under
// the caller's Extra Deck lock.
const Plain kExtra = {.type = TYPE_FUSION | TYPE_EFFECT, .level = 6};
const Plain kWaterExtra = {
    .type = TYPE_FUSION | TYPE_EFFECT, .attribute = ATTRIBUTE_WATER, .level = 6};

TEST(Icejade, TheCallerDiscardsAnIcejadeCardOrAWaterMonster) {
  // The Spell sets no attribute and still pays, so the Icejade setcode is enough by itself. In the
  // last row the caller lies in the same hand, yet it does not serve as its own discard.
  for (auto [paid, offered] : {std::pair(kWater, true),
                               {Plain{.type = TYPE_SPELL, .setcodes = {SET_ICEJADE}}, true},
                               {Plain{}, false}}) {
    Board board;
    Card caller = board.Place(me, LOCATION_HAND, kCaller);
    board.Place(me, LOCATION_HAND, paid);
    EXPECT_EQ(board.CanActivate(caller), offered);
  }
}

// With the Token it keeps the Extra Deck to WATER monsters while the Token stays.
TEST(Icejade, TheCallersTokenLocksTheExtraDeckToWaterMonsters) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  Card paid = board.Place(me, LOCATION_HAND, kWater);
  Card extra = board.Place(me, LOCATION_EXTRA, kExtra);
  Card water = board.Place(me, LOCATION_EXTRA, kWaterExtra);
  // In the hand, so outside the Extra Deck: it must stay summonable under the lock.
  Card held = board.Place(me, LOCATION_HAND);
  // Choose answers the discard, Yes the later question about the Token.
  board.Activate(caller).Choose({paid}).Yes().Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(paid.IsLocation(LOCATION_GRAVE) && paid.IsReason(REASON_DISCARD));
  Group tokens = Duel::GetMatchingGroup(
      Own(me, LOCATION_MZONE).Where([](Card c) { return c.IsCode(kToken); }));
  // The checks below read the Token, so the test stops here unless there is exactly one.
  ASSERT_EQ(tokens.size(), 1);
  Card token = tokens.GetFirst();
  EXPECT_TRUE(token.IsSetCard(SET_ICEJADE) && token.IsLevel(3) && token.IsRace(RACE_AQUA));
  EXPECT_TRUE(token.IsOwner(me));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, extra));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, water));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, held));
  // The same non-WATER Fusion is open to the opponent: the lock binds only the caller's player.
  EXPECT_TRUE(
      Duel::IsPlayerCanSpecialSummon(opponent, board.Place(opponent, LOCATION_EXTRA, kExtra)));
  // A fresh WATER monster gives the second caller its discard, so the refusal is not for want of a
  // cost.
  board.Place(me, LOCATION_HAND, kWater);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kCaller))) << "once per turn";
  board.Destroy(opponent, token).Resolve();
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, extra));
}

// Without a zone left, or where Aqua or WATER Tokens may not be summoned, the player is asked
// nothing.
TEST(Icejade, TheCallerAsksNothingWhenTheTokenCannotCome) {
  enum Bar { kFull, kAqua, kWaterToken };
  for (Bar bar : {kFull, kAqua, kWaterToken}) {
    Board board;
    Card caller = board.Place(me, LOCATION_HAND, kCaller);
    board.Place(me, LOCATION_HAND, kWater);
    if (bar == kFull) {
      // The caller itself takes the fifth Main Monster Zone, so 4 + 1 leaves none for the Token.
      board.Fill(me, LOCATION_MZONE, 4);
    } else {
      // The function captures nothing, so the label carries which case it is. The Token test lets
      // the caller through whatever its race and attribute, and only the Token is barred.
      board.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON).SetLabel(bar).SetTarget([](Effect e, Card c) {
        return c.IsType(TYPE_TOKEN) &&
               (e.GetLabel() == kAqua ? c.IsRace(RACE_AQUA) : c.IsAttribute(ATTRIBUTE_WATER));
      });
    }
    // ChooseAny covers the discard. No Yes or No follows, because the question must not come.
    board.Activate(caller).ChooseAny().Resolve();
    EXPECT_TRUE(caller.IsLocation(LOCATION_MZONE)) << bar;
  }
}

TEST(Icejade, TheCallerThatLeftTheHandIsNotSummoned) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  board.Place(me, LOCATION_HAND, kWater);
  // The discard is already paid when the caller goes to the Graveyard, and its link still
  // resolves. No Token may come without the caller either, hence the count of 0 below rather than
  // a look at the caller alone.
  board.Activate(caller)
      .ChooseAny()
      .Meanwhile([&] { Duel::SendtoGrave(caller, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 0);
}

TEST(Icejade, TheCallerDeclinedSummonsOnlyItself) {
  Board board;
  Card caller = board.Place(me, LOCATION_HAND, kCaller);
  board.Place(me, LOCATION_HAND, kWater);
  Card extra = board.Place(me, LOCATION_EXTRA, kExtra);
  // Declining the Token also avoids the lock: the caller stands alone as 1 monster, and the
  // non-WATER Fusion stays summonable.
  board.Activate(caller).ChooseAny().No().Resolve();
  EXPECT_TRUE(caller.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(me, extra));
}

TEST(Icejade, TheCallerTakesAnotherNameWhileEquipped) {
  Board board;
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  EXPECT_EQ(caller.GetCode(), kCaller);
  // An Equip Spell with no effect of its own here is enough: being equipped is what changes the
  // name from kCaller to kNamed.
  board.Equip(board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_EQUIP}), caller);
  EXPECT_EQ(caller.GetCode(), kNamed);
}

TEST(Icejade, TheReviverTradesItselfForAWaterMonster) {
  Board board;
  Card reviver = board.Place(me, LOCATION_MZONE, kReviver);
  Card cost = board.Place(me, LOCATION_HAND);
  Card water = board.Place(me, LOCATION_GRAVE, kWater);
  // Not WATER, so it must be missing from the targets that Offering lists.
  board.Place(me, LOCATION_GRAVE);
  board.Activate(reviver, 0).Choose({cost}).Offering({water}).Choose({water}).Resolve();
  EXPECT_TRUE(cost.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(reviver.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(water.IsLocation(LOCATION_MZONE) && water.IsControler(me));
  // Puts back a card to discard and a WATER target, both of which the first use took, so that the
  // second Reviver is refused by the shared limit and not for lack of either.
  board.Place(me, LOCATION_HAND);
  board.Place(me, LOCATION_GRAVE, kWater);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_MZONE, kReviver), 0)) << "once per turn";
}

TEST(Icejade, TheReviverThatLeftTheFieldRevivesNothing) {
  Board board;
  Card reviver = board.Place(me, LOCATION_MZONE, kReviver);
  board.Place(me, LOCATION_HAND);
  Card water = board.Place(me, LOCATION_GRAVE, kWater);
  // With the Reviver back in the hand there is nothing left to trade, so the target must stay in
  // the Graveyard although the cost was paid and the target never moved.
  board.Activate(reviver, 0)
      .ChooseAny()
      .Meanwhile([&] { Duel::SendtoHand(reviver, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(reviver.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(water.IsLocation(LOCATION_GRAVE));
}

TEST(Icejade, TheReviverAnswersTheDestructionOfAFaceupWaterMonsterOfItsPlayer) {
  struct Case {
    Player controller;
    Lying lying;
    Attribute attribute;
    bool offered;
  };
  // The first row meets every condition; each of the others breaks one: face-down, not WATER, or
  // controlled by the opponent.
  for (auto [controller, lying, attribute, offered] :
       {Case{me, {}, ATTRIBUTE_WATER, true},
        {me, {.position = POS_FACEDOWN_DEFENSE}, ATTRIBUTE_WATER, false},
        {me, {}, ATTRIBUTE_EARTH, false},
        {opponent, {}, ATTRIBUTE_WATER, false}}) {
    Board board;
    Card reviver = board.Place(me, LOCATION_GRAVE, kReviver);
    // A second copy in the hand, which is also a place to summon from. Offering must not list it,
    // and it must not move.
    Card same = board.Place(me, LOCATION_HAND, kReviver);
    Card icejade = board.Place(me, LOCATION_GRAVE, kIcejade);
    // The victim has no Icejade setcode, so once destroyed it adds nothing to the choices.
    Card victim = board.Place(controller, LOCATION_MZONE, {.attribute = attribute}, lying);
    if (!offered) {
      board.Destroy(opponent, victim).NeverOffering(reviver).Resolve();
      continue;
    }
    board.Destroy(opponent, victim)
        .Trigger(reviver)
        .Offering({icejade})
        .Choose({icejade})
        .Resolve();
    EXPECT_TRUE(reviver.IsLocation(LOCATION_REMOVED));
    EXPECT_TRUE(icejade.IsLocation(LOCATION_MZONE));
    EXPECT_TRUE(same.IsLocation(LOCATION_HAND));
  }
}

TEST(Icejade, TheReviverAnswersOnceATurnByName) {
  Board board;
  Card first = board.Place(me, LOCATION_GRAVE, kReviver);
  Card victim = board.Place(me, LOCATION_MZONE, kWater);
  Card icejade = board.Place(me, LOCATION_GRAVE, kIcejade);
  board.Destroy(opponent, victim).Trigger(first).Choose({icejade}).Resolve();
  // A different card with the same passcode, placed after the first was used. It gets an Icejade
  // to summon, from the hand this time, and a new WATER victim, so the limit by name is what holds
  // it back.
  Card second = board.Place(me, LOCATION_GRAVE, kReviver);
  board.Place(me, LOCATION_HAND, kIcejade);
  board.Destroy(opponent, board.Place(me, LOCATION_MZONE, kWater)).NeverOffering(second).Resolve();
}

// It answers a destruction that was not the last thing its effect did.
TEST(Icejade, TheReviverAnswersADestructionAmidAnEffect) {
  Board board;
  Card reviver = board.Place(me, LOCATION_GRAVE, kReviver);
  Card water = board.Place(me, LOCATION_MZONE, kWater);
  Card icejade = board.Place(me, LOCATION_GRAVE, kIcejade);
  Card after = board.Place(opponent, LOCATION_HAND);
  board.DestroyAmidEffect(opponent, water, after)
      .By(me)
      .Trigger(reviver)
      .Choose({icejade})
      .Resolve();
  EXPECT_TRUE(icejade.IsLocation(LOCATION_MZONE));
}

TEST(Icejade, TheReviverDestroyedWithTheMonsterDoesNotAnswer) {
  Board board;
  Card reviver = board.Place(me, LOCATION_MZONE, kReviver);
  Card water = board.Place(me, LOCATION_MZONE, kWater);
  board.Place(me, LOCATION_GRAVE, kIcejade);
  // One destruction takes both, so the Reviver was not yet in the Graveyard when the WATER monster
  // fell. It has an Icejade to summon, yet arriving there together is too late.
  board.Destroy(opponent, Group(reviver) + Group(water)).NeverOffering(reviver).Resolve();
  EXPECT_TRUE(reviver.IsLocation(LOCATION_GRAVE));
}

TEST(Icejade, TheEquipGainsForEachFaceupBanishedMonsterThenSummonsItselfNextTurn) {
  Board board;
  Card equip = board.Place(me, LOCATION_HAND, kEquip);
  Card wearer = board.Place(me, LOCATION_MZONE, kIcejade);
  board.Place(me, LOCATION_MZONE, kWater);
  board.Place(me, LOCATION_REMOVED);
  board.Place(opponent, LOCATION_REMOVED);
  board.Place(opponent, LOCATION_REMOVED, {}, {.position = POS_FACEDOWN});
  board.Place(opponent, LOCATION_REMOVED, {.type = TYPE_SPELL});
  // The WATER monster without the Icejade setcode must not be among the targets.
  board.Activate(equip, 0).Offering({wearer}).Choose({wearer}).Resolve();
  ASSERT_EQ(equip.GetEquipTarget(), wearer);
  // Face-up banished monsters of both players count: one of each makes 2, while the face-down card
  // and the Spell add nothing. At 400 each that is 1000 + 2 * 400 = 1800; one more below makes
  // 1000 + 3 * 400 = 2200.
  EXPECT_EQ(wearer.GetAttack(), 1800);
  EXPECT_EQ(wearer.GetDefense(), 1800);
  board.Place(me, LOCATION_REMOVED);
  EXPECT_EQ(wearer.GetAttack(), 2200);
  EXPECT_FALSE(board.CanActivate(equip, 1)) << "one of the two a turn";
  // Two turn ends bring the turn back to the same player, by when the limit shared by both effects
  // has run out.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  board.Activate(equip, 1).Resolve();
  EXPECT_TRUE(equip.IsLocation(LOCATION_MZONE));
  // No longer equipped, the card takes its bonus with it and leaves the base 1000.
  EXPECT_EQ(wearer.GetAttack(), 1000);
}

TEST(Icejade, TheEquipNeedsASpellAndTrapZoneOfItsPlayer) {
  Board board;
  Card equip = board.Place(me, LOCATION_HAND, kEquip);
  board.Place(me, LOCATION_MZONE, kIcejade);
  // The opponent's five full zones do not matter; the second Fill, on the equipping player's own
  // side, is what blocks the effect.
  board.Fill(opponent, LOCATION_SZONE, 5, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
             {.position = POS_FACEUP});
  EXPECT_TRUE(board.CanActivate(equip, 0));
  board.Fill(me, LOCATION_SZONE, 5, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
             {.position = POS_FACEUP});
  EXPECT_FALSE(board.CanActivate(equip, 0));
}

TEST(Icejade, TheEquipThatLeftItsPlaceEquipsNothing) {
  // On the opponent's turn, so this also shows that the equip effect works outside its player's
  // own turn.
  Board board({.turn_player = opponent});
  Card equip = board.Place(me, LOCATION_HAND, kEquip);
  board.Place(me, LOCATION_MZONE, kIcejade);
  board.Activate(equip, 0).Meanwhile([&] { Duel::SendtoGrave(equip, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(equip.IsLocation(LOCATION_GRAVE));
  EXPECT_FALSE(equip.GetEquipTarget());
}

// Sent away or turned face-down, the target is not equipped.
TEST(Icejade, TheEquipFromTheHandGoesToTheGraveyardWhenItsTargetIsGone) {
  for (auto [from, turned] :
       {std::pair(LOCATION_HAND, false), {LOCATION_HAND, true}, {LOCATION_GRAVE, false}}) {
    Board board({.turn_player = opponent});
    Card equip = board.Place(me, from, kEquip);
    Card wearer = board.Place(me, LOCATION_MZONE, kIcejade);
    board.Activate(equip, 0)
        .Meanwhile([&] {
          // Turned face-down, the target is still on the field, so a check of its place alone
          // would miss that it no longer qualifies.
          if (turned) {
            Duel::ChangePosition(wearer, POS_FACEDOWN_DEFENSE);
          } else {
            Duel::SendtoHand(wearer, REASON_EFFECT);
          }
        })
        .Resolve();
    EXPECT_TRUE(equip.IsLocation(LOCATION_GRAVE)) << from << turned;
    // With a new target on the field, the limit is what refuses the second try: the use counts
    // even though nothing was equipped.
    board.Place(me, LOCATION_MZONE, kIcejade);
    EXPECT_FALSE(board.CanActivate(equip, 0)) << "once per turn";
  }
}

// The Reviver's summon from the Graveyard is chosen at resolution and declared for no player: here
// the cards are the opponent's.
TEST(Icejade, TheReviversGraveyardSummonIsDeclaredForNoPlayer) {
  Board board;
  Card reviver = board.Place(opponent, LOCATION_GRAVE, kReviver);
  Card water = board.Place(opponent, LOCATION_MZONE, kWater);
  Card icejade = board.Place(opponent, LOCATION_GRAVE, kIcejade);
  board.Destroy(me, water)
      .Trigger(reviver)
      .Inspect([] {
        // Inspect runs before Choose, while the card is still undecided, so what is declared is a
        // count of 1 and the two places it may come from.
        ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_GRAVE | LOCATION_HAND);
      })
      .Choose({icejade})
      .Resolve();
  EXPECT_TRUE(icejade.IsLocation(LOCATION_MZONE) && icejade.IsControler(opponent));
}

}  // namespace

// Taken while its link waits, the Reviver is still the card of its link: it goes to its owner's
// Graveyard and its player revives the target. Banished and returned, it is a new card and
// nothing moves.
TEST(Icejade, TheReviversTradeFollowsTheCardThatActivatedIt) {
  struct Case {
    WhileItWaits meanwhile;
    bool traded;
  };
  for (const Case& one : {Case{kTaken, true}, Case{kBanishedAndReturned, false}}) {
    SCOPED_TRACE(one.meanwhile.what);
    Board board;
    Card reviver = board.Place(me, LOCATION_MZONE, kReviver);
    board.Place(me, LOCATION_HAND);
    Card water = board.Place(me, LOCATION_GRAVE, kWater);
    board.Activate(reviver, 0)
        .ChooseAny()
        .Meanwhile([&] {
          one.meanwhile.befalls(reviver);
          // Makes sure the step did what its row relies on: after TakeIt the opponent controls the
          // Reviver, after the other step its own player still does.
          EXPECT_EQ(reviver.IsControler(opponent), one.meanwhile.befalls == TakeIt);
        })
        .Resolve();
    // Both checks share one expected answer, so half a trade fails in either row. The revived
    // monster must be mine even when the Reviver left from the opponent's side.
    EXPECT_EQ(reviver.IsLocation(LOCATION_GRAVE), one.traded);
    EXPECT_EQ(water.IsLocation(LOCATION_MZONE) && water.IsControler(me), one.traded);
  }
}
