#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kLinkOne = 298846, kCaller = 1410324, kBurner = 14365823, kSwap = 21076084,
                   kEquip = 22159429, kRiser = 22219822, kFirstNamed = 88693151,
                   kSecondNamed = 63181559;

const Plain kTrickstar = {.type = TYPE_EFFECT, .setcodes = {SET_TRICKSTAR}, .level = 3};

// The caller comes out of the hand next to a face-up Trickstar Fusion or Link Monster, once per
// turn for both copies; a Trickstar monster of another kind, a face-down one or another archetype's
// Link Monster does not let it.
TEST(Trickstar, TheCallerNeedsAFaceupTrickstarFusionOrLinkMonster) {
  struct Row {
    Plain beside;
    Position position;
    bool offered;
  };
  const Row rows[] = {
      {{.type = TYPE_LINK | TYPE_EFFECT, .setcodes = {SET_TRICKSTAR}, .level = 1},
       POS_FACEUP_ATTACK,
       true},
      {{.type = TYPE_FUSION | TYPE_EFFECT, .setcodes = {SET_TRICKSTAR}}, POS_FACEUP_ATTACK, true},
      {{.type = TYPE_FUSION | TYPE_EFFECT, .setcodes = {SET_TRICKSTAR}},
       POS_FACEDOWN_DEFENSE,
       false},
      {kTrickstar, POS_FACEUP_ATTACK, false},
      {{.type = TYPE_LINK | TYPE_EFFECT, .level = 1}, POS_FACEUP_ATTACK, false},
  };
  for (const Row& row : rows) {
    Board board;
    board.Place(me, LOCATION_MZONE, row.beside, {.position = row.position});
    Card caller = board.Place(me, LOCATION_HAND, kCaller);
    EXPECT_EQ(board.CanActivate(caller), row.offered);
    if (!row.offered) continue;
    Card second = board.Place(me, LOCATION_HAND, kCaller);
    board.Activate(caller).Resolve();
    EXPECT_TRUE(caller.IsLocation(LOCATION_MZONE));
    EXPECT_FALSE(board.CanActivate(second));
  }
}

// As material for a Trickstar Link Monster the caller searches either named card; as material for
// another archetype's it is not offered.
TEST(Trickstar, TheCallerSearchesWhenItBecomesTrickstarLinkMaterial) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, kLinkOne);
  Card caller = board.Place(me, LOCATION_MZONE, kCaller);
  Card first = board.Place(me, LOCATION_DECK, kFirstNamed);
  Card second = board.Place(me, LOCATION_DECK, kSecondNamed);
  board.Place(me, LOCATION_DECK, kTrickstar);
  board.SpecialSummon(link)
      .Choose({caller})
      .Trigger(caller)
      .Offering({first, second})
      .Choose({second})
      .Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(board.WasShown(second, opponent));
  // Another Trickstar Link Monster, as the first may be Special Summoned only once a turn.
  Card other_link = board.Place(me, LOCATION_EXTRA,
                                {.type = TYPE_LINK | TYPE_EFFECT,
                                 .setcodes = {SET_TRICKSTAR},
                                 .level = 1,
                                 .markers = LINK_MARKER_TOP});
  Link::AddProcedure(other_link, {.min = 1, .max = 1});
  Card again = board.Place(me, LOCATION_MZONE, kCaller);
  board.SpecialSummon(other_link).Choose({again}).NeverOffering(again).Resolve();
  EXPECT_TRUE(again.IsLocation(LOCATION_GRAVE));

  Board other;
  Card plain_link =
      other.Place(me, LOCATION_EXTRA,
                  {.type = TYPE_LINK | TYPE_EFFECT, .level = 1, .markers = LINK_MARKER_BOTTOM});
  Link::AddProcedure(plain_link, {.min = 1, .max = 1});
  Card material = other.Place(me, LOCATION_MZONE, kCaller);
  other.Place(me, LOCATION_DECK, kFirstNamed);
  other.SpecialSummon(plain_link).Choose({material}).NeverOffering(material).Resolve();
  EXPECT_TRUE(material.IsLocation(LOCATION_GRAVE));
}

// Two Level 3 or lower Trickstar monsters make the burner; its own summon offers 200, which may be
// declined; a Level 4 one cannot be material.
TEST(Trickstar, TheBurnerTakesTwoLowLevelTrickstarsAndBurnsOnItsSummon) {
  Board board;
  Card burner = board.Place(me, LOCATION_EXTRA, kBurner);
  Card a = board.Place(me, LOCATION_MZONE, kTrickstar);
  Card b = board.Place(me, LOCATION_MZONE,
                       {.type = TYPE_EFFECT, .setcodes = {SET_TRICKSTAR}, .level = 4});
  EXPECT_FALSE(board.CanSpecialSummon(burner));
  Card c = board.Place(me, LOCATION_MZONE, kTrickstar);
  board.SpecialSummon(burner).Offering({a, c}).Choose({a, c}).Trigger(burner).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7800);
  EXPECT_TRUE(b.IsLocation(LOCATION_MZONE));

  Board declined;
  Card again = declined.Place(me, LOCATION_EXTRA, kBurner);
  Group pair = declined.Fill(me, LOCATION_MZONE, 2, kTrickstar);
  declined.SpecialSummon(again).Choose(pair).Decline(again).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
}

// Its own summon amid an effect that goes on still offers the 200 once that effect is over.
TEST(Trickstar, TheBurnerAnswersItsSummonAmidAnEffect) {
  Board board;
  Card burner = board.Place(me, LOCATION_GRAVE, kBurner);
  Card after = board.Place(me, LOCATION_HAND, Plain{});
  board.SummonAmidEffect(burner, after, {.ignore_revive_limit = true}).Trigger(burner).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7800);
}

// Each Normal or Special Summon event of the opponent's costs them 200, however many monsters it
// holds; a Flip Summon and my own summons cost nothing.
TEST(Trickstar, TheBurnerBurnsEachOpponentsSummonEventOnce) {
  Board board({.turn_player = opponent});
  board.Place(me, LOCATION_MZONE, kBurner);
  Card normal = board.Place(opponent, LOCATION_HAND, Plain{});
  board.Summon(normal).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7800);
  Group two = board.Fill(opponent, LOCATION_HAND, 2);
  board.Do(opponent, [&](const Call&) { Duel::SpecialSummon(two, opponent); }).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7600);
  Card flipped = board.Place(opponent, LOCATION_MZONE, Plain{}, {.position = POS_FACEDOWN_DEFENSE});
  board.Reposition(flipped).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7600);
  Card mine = board.Place(me, LOCATION_HAND, Plain{});
  board.SummonByEffect(mine).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7600);
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

TEST(Trickstar, OnlyOneFaceupBurnerPerSide) {
  Board board;
  board.Place(me, LOCATION_MZONE, kBurner);
  Card second = board.Place(me, LOCATION_EXTRA, kBurner);
  board.Fill(me, LOCATION_MZONE, 2, kTrickstar);
  EXPECT_FALSE(board.CanSpecialSummon(second));
  Card theirs = board.Place(opponent, LOCATION_EXTRA, kBurner);
  board.Fill(opponent, LOCATION_MZONE, 2, kTrickstar);
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanSpecialSummon(theirs));
}

// The whole hand goes and as many cards come back; a hand that is empty or holds a card that cannot
// be banished allows no activation.
TEST(Trickstar, TheSwapBanishesTheOpponentsHandAndTheyDrawAsMany) {
  Board board;
  Card swap = board.Place(me, LOCATION_SZONE, kSwap);
  EXPECT_FALSE(board.CanActivate(swap));
  Group hand = board.Fill(opponent, LOCATION_HAND, 3);
  int deck = Duel::GetFieldGroupCount(opponent, LOCATION_DECK);
  Card kept = board.Place(opponent, LOCATION_HAND, Plain{});
  board.Affect(kept, EFFECT_CANNOT_REMOVE);
  EXPECT_FALSE(board.CanActivate(swap));
  kept.ResetEffect(EFFECT_CANNOT_REMOVE, RESET_CODE);
  board.Activate(swap).Resolve();
  for (Card card : hand) EXPECT_TRUE(card.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(kept.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 4);
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_DECK), deck - 4);
}

// A hand that meanwhile took in a card that cannot be banished is left whole, and nothing is drawn.
TEST(Trickstar, TheSwapLeavesAHandThatCannotAllGo) {
  Board board;
  Card swap = board.Place(me, LOCATION_SZONE, kSwap);
  Group hand = board.Fill(opponent, LOCATION_HAND, 2);
  board.Activate(swap)
      .Meanwhile([&] { board.Affect(hand.GetFirst(), EFFECT_CANNOT_REMOVE); })
      .Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(opponent, LOCATION_HAND), 2);
  EXPECT_TRUE(hand.GetFirst().IsLocation(LOCATION_HAND));
}

// From the Graveyard it banishes itself to revive a targeted Trickstar; another archetype's monster
// is no target.
TEST(Trickstar, TheSwapRevivesATrickstarFromTheGraveyard) {
  Board board;
  Card swap = board.Place(me, LOCATION_GRAVE, kSwap);
  Card plain = board.Place(me, LOCATION_GRAVE, {.type = TYPE_EFFECT});
  EXPECT_FALSE(board.CanActivate(swap));
  Card trickstar = board.Place(me, LOCATION_GRAVE, kTrickstar);
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Activate(swap).Offering({trickstar}).Choose({trickstar}).Respond(watcher).Resolve();
  EXPECT_TRUE(swap.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(trickstar.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(plain.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8100);

  // The room it asks for at resolution is on my field, not on the opponent's full one.
  Board full;
  Card again = full.Place(me, LOCATION_GRAVE, kSwap);
  Card revived = full.Place(me, LOCATION_GRAVE, kTrickstar);
  full.Fill(opponent, LOCATION_MZONE, 5);
  full.Activate(again).Choose({revived}).Resolve();
  EXPECT_TRUE(revived.IsLocation(LOCATION_MZONE));
}

// It revives and equips itself; leaving the field it takes the monster along, unless it was
// negated. Only one of its name can be activated per turn.
TEST(Trickstar, TheEquipRevivesAndTakesTheMonsterAlongWhenItLeaves) {
  for (bool negated : {false, true}) {
    Board board;
    Card equip = board.Place(me, LOCATION_SZONE, kEquip);
    Card monster = board.Place(me, LOCATION_GRAVE, kTrickstar);
    board.Activate(equip).Choose({monster}).Resolve();
    ASSERT_TRUE(monster.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(equip.GetEquipTarget(), monster);
    board.Place(me, LOCATION_GRAVE, kTrickstar);
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_SZONE, kEquip)));
    if (negated) board.Affect(equip, EFFECT_DISABLE);
    board.Destroy(opponent, equip).Resolve();
    EXPECT_EQ(monster.IsLocation(LOCATION_MZONE), negated) << negated;
  }
}

// Taken away before it resolves, it revives nothing.
TEST(Trickstar, TheEquipRevivesNothingOnceItHasLeft) {
  Board board;
  Card equip = board.Place(me, LOCATION_SZONE, kEquip);
  Card monster = board.Place(me, LOCATION_GRAVE, kTrickstar);
  board.Activate(equip)
      .Choose({monster})
      .Meanwhile([&] { Duel::SendtoHand(equip, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
}

// Battle damage from the equipped monster to the opponent lets a Trickstar come out of the hand;
// damage from another monster does not.
TEST(Trickstar, TheEquipSummonsFromTheHandWhenItsMonsterDealsDamage) {
  Board board;
  Card equip = board.Place(me, LOCATION_SZONE, kEquip);
  Card monster = board.Place(me, LOCATION_GRAVE, kTrickstar);
  board.Activate(equip).Choose({monster}).Resolve();
  Card other = board.Place(me, LOCATION_MZONE, {.attack = 500});
  Card called = board.Place(me, LOCATION_HAND, kTrickstar);
  board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT});
  board.Attack(other).NeverOffering(equip).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 7500);
  board.Attack(monster).Trigger(equip).Offering({called}).Choose({called}).Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));
}

// Effect damage from the equipped monster counts too, once per turn, also amid an effect that goes
// on after it.
TEST(Trickstar, TheEquipAnswersTheEquippedMonstersEffectDamageOncePerTurn) {
  Board board;
  Card equip = board.Place(me, LOCATION_SZONE, kEquip);
  Card monster = board.Place(me, LOCATION_GRAVE, kTrickstar);
  board.Activate(equip).Choose({monster}).Resolve();
  Ignition(monster, LOCATION_MZONE)
      .SetOperation([](const Call& call) {
        Duel::Damage(call.Opponent(), 100, REASON_EFFECT);
        Duel::BreakEffect();
        Duel::Recover(call.tp, 100, REASON_EFFECT);
      })
      .Register();
  Card first = board.Place(me, LOCATION_HAND, kTrickstar);
  Card second = board.Place(me, LOCATION_HAND, kTrickstar);
  board.Activate(monster).Trigger(equip).Choose({first}).Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  board.Activate(monster).NeverOffering(equip).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetLP(opponent), 7800);
}

// Sent from the hand to the Graveyard, whatever sent it, it comes back in Defense Position and is
// banished once it leaves; from the field it does not come back.
TEST(Trickstar, TheRiserComesBackFromTheHandAndIsBanishedOnLeaving) {
  Board board;
  Card riser = board.Place(me, LOCATION_HAND, kRiser);
  Card second = board.Place(me, LOCATION_HAND, kRiser);
  board
      .Do(me,
          [&](const Call&) {
            Duel::SendtoGrave(riser, REASON_EFFECT | REASON_DISCARD);
            Duel::Damage(opponent, 100, REASON_EFFECT);
          })
      .Trigger(riser)
      .Resolve();
  EXPECT_TRUE(riser.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(riser.IsPosition(POS_FACEUP_DEFENSE) && riser.IsControler(me));
  board.Destroy(opponent, riser).Resolve();
  EXPECT_TRUE(riser.IsLocation(LOCATION_REMOVED));
  board.SendToGrave(me, second).NeverOffering(second).Resolve();

  Board field;
  Card placed = field.Place(me, LOCATION_MZONE, kRiser);
  field.Destroy(opponent, placed).NeverOffering(placed).Resolve();
}

// As Link Material it destroys a monster in a zone that the opponent's Link Monster points to, mine
// included.
TEST(Trickstar, TheRiserDestroysWhereTheOpponentsLinkMonsterPoints) {
  Board board;
  Card link = board.Place(me, LOCATION_EXTRA, kLinkOne);
  Card riser = board.Place(me, LOCATION_MZONE, kRiser, {.sequence = 4});
  // From an Extra Monster Zone their Link Monster points up into my row and down into theirs.
  Card theirs = board.Place(opponent, LOCATION_EMZONE,
                            {.type = TYPE_LINK | TYPE_EFFECT,
                             .level = 2,
                             .markers = LINK_MARKER_TOP | LINK_MARKER_BOTTOM},
                            {.sequence = 0});
  Group row_mine = Group(), row_theirs = Group();
  for (int sequence : {0, 1, 2, 3}) {
    row_mine.AddCard(board.Place(me, LOCATION_MZONE, Plain{}, {.sequence = sequence}));
    row_theirs.AddCard(board.Place(opponent, LOCATION_MZONE, Plain{}, {.sequence = sequence}));
  }
  Group linked = theirs.GetLinkedGroup();
  Card pointed = row_mine.Find([&](Card m) { return linked.IsContains(m); });
  Card opposing = row_theirs.Find([&](Card m) { return linked.IsContains(m); });
  ASSERT_TRUE(pointed && opposing);
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.SpecialSummon(link)
      .Choose({riser})
      .Trigger(riser)
      .Offering({pointed, opposing})
      .Choose({pointed})
      .Respond(watcher)
      .Resolve();
  EXPECT_TRUE(pointed.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8100) << "it targets";
  // A second copy as material of another Trickstar Link Monster this turn offers nothing.
  Card other_link = board.Place(me, LOCATION_EXTRA,
                                {.type = TYPE_LINK | TYPE_EFFECT,
                                 .setcodes = {SET_TRICKSTAR},
                                 .level = 1,
                                 .markers = LINK_MARKER_TOP});
  Link::AddProcedure(other_link, {.min = 1, .max = 1});
  Card again = board.Place(me, LOCATION_MZONE, kRiser, {.sequence = 4});
  ASSERT_TRUE(opposing.IsLocation(LOCATION_MZONE));
  board.SpecialSummon(other_link).Choose({again}).NeverOffering(again).Resolve();
}

// A Trickstar of mine destroying a monster by battle burns for the destroyed monster's original
// ATK, once per turn, banishing the Link Monster from the Graveyard. The one destroyed monster is
// targeted without a choice, under the prompt all the same.
TEST(Trickstar, TheLinkOneBurnsForAMonsterDestroyedInBattle) {
  Board board;
  Card link = board.Place(me, LOCATION_GRAVE, kLinkOne);
  Card attacker = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_TRICKSTAR}, .attack = 2000});
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 1200});
  board.Affect(defender, EFFECT_UPDATE_ATTACK, 300);
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Attack(attacker, defender).Trigger(link).Respond(watcher).Resolve();
  EXPECT_TRUE(link.IsLocation(LOCATION_REMOVED));
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 500 - 1200 + 100) << "it targets";
  EXPECT_TRUE(board.WasHinted(HINT_SELECTMSG, HINTMSG_TARGET));
  Card second = board.Place(me, LOCATION_GRAVE, kLinkOne);
  board
      .Attack(board.Place(me, LOCATION_MZONE, {.setcodes = {SET_TRICKSTAR}, .attack = 2000}),
              board.Place(opponent, LOCATION_MZONE, {.attack = 1000}))
      .NeverOffering(second)
      .Resolve();

  Board plain;
  Card grave = plain.Place(me, LOCATION_GRAVE, kLinkOne);
  Card other = plain.Place(me, LOCATION_MZONE, {.attack = 2000});
  plain.Attack(other, plain.Place(opponent, LOCATION_MZONE, {.attack = 1200}))
      .NeverOffering(grave)
      .Resolve();
}

// When both battling monsters are destroyed, my Trickstar lets either be chosen, and the damage is
// the opponent's even for my own monster.
TEST(Trickstar, TheLinkOneMayPickEitherOfTwoDestroyedMonsters) {
  Board board;
  Card link = board.Place(me, LOCATION_GRAVE, kLinkOne);
  Card attacker = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_TRICKSTAR}, .attack = 1500});
  Card defender = board.Place(opponent, LOCATION_MZONE, {.attack = 1500});
  board.Attack(attacker, defender)
      .Trigger(link)
      .Offering({attacker, defender})
      .Choose({attacker})
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 6500);
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

// The Trickstar that destroyed the one monster counts for the player it fought for, though it went
// to its owner's hand after damage calculation: mine though the opponent owns it, and not mine
// when it fought for the opponent, though I own it.
TEST(Trickstar, TheLinkOneAsksWhoseTrickstarFoughtOfTheBattleNotOfTheHand) {
  for (bool mine : {true, false}) {
    SCOPED_TRACE(mine);
    Board board;
    Card link = board.Place(me, LOCATION_GRAVE, kLinkOne);
    Player fighter = mine ? me : opponent;
    Card trickstar = board.Place(fighter.Opponent(), LOCATION_MZONE,
                                 {.setcodes = {SET_TRICKSTAR}, .attack = 2000});
    TakeIt(trickstar);
    Card destroyed = board.Place(fighter.Opponent(), LOCATION_MZONE, {.attack = 1200});
    board.MovesItselfOn(
        trickstar, EVENT_BATTLED,
        [](const Call& call) {
          if (!call.IsProbe()) Duel::SendtoHand(call.Handler(), REASON_COST);
          return true;
        },
        /*forced=*/true);
    if (!mine) board.EndTurn().Resolve();
    if (mine) {
      board.Attack(trickstar, destroyed).Trigger(link).Resolve();
      EXPECT_EQ(Duel::GetLP(opponent), 8000 - 800 - 1200);
    } else {
      board.Attack(trickstar, destroyed).NeverOffering(link).Resolve();
    }
    EXPECT_TRUE(trickstar.IsLocation(LOCATION_HAND) && trickstar.IsControler(fighter.Opponent()));
    EXPECT_TRUE(destroyed.IsLocation(LOCATION_GRAVE));
  }
}

TEST(Trickstar, TheLinkOneIsSpecialSummonedOncePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_EXTRA, kLinkOne);
  Card second = board.Place(me, LOCATION_EXTRA, kLinkOne);
  board.SpecialSummon(first).Choose({board.Place(me, LOCATION_MZONE, kTrickstar)}).Resolve();
  board.Place(me, LOCATION_MZONE, kTrickstar);
  EXPECT_FALSE(board.CanSpecialSummon(second));
  board.Place(me, LOCATION_MZONE,
              {.type = TYPE_LINK | TYPE_EFFECT, .setcodes = {SET_TRICKSTAR}, .level = 1});
  EXPECT_FALSE(board.CanSpecialSummon(second));
}

}  // namespace
