/*
 * Tests four cards built around Fusion Summoning: the materials that three of them accept, how the
 * Ally summons itself, Sets a card and negates an answer, what the Banisher removes, how the
 * Brawler grows and pierces, and how the Throttle limits both players. A test lays out a Board and
 * scripts plays on it, and Meanwhile changes the field after an effect is activated but before it
 * resolves. Life points report the result: a probe that recovers 100 leaves its player higher if
 * it resolved and unchanged if it was negated. Used-up effects persist on a Board, so later
 * statements rely on earlier ones, and a fresh Board marks a new start.
 */
#include "fusion_board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kAlly = 10673071, kBanisher = 11270236, kBrawler = 12307878,
                   kThrottle = 13529466, kSpellcaster = 86120751;

const Plain kAleister = {.type = TYPE_EFFECT, .setcodes = {SET_ALEISTER}};
const Plain kInvoked = {.type = TYPE_EFFECT, .setcodes = {SET_INVOKED}};
const Plain kFusion = {.type = TYPE_FUSION | TYPE_EFFECT, .level = 6};

TEST(Invoked, FusionMaterials) {
  // The Brawler and the Throttle share their first material and differ in the Attribute of the
  // second. Each is tried with both, so what one accepts the other must refuse.
  const Plain fire = {.attribute = ATTRIBUTE_FIRE}, dark = {.attribute = ATTRIBUTE_DARK};
  // Each row gives the Fusion Monster, its two materials, with a location where that matters, and
  // whether they are accepted. The refused Banisher rows each spoil one thing: the Fusion Monster
  // lies in the Graveyard, the monster on the field is no Fusion, or the first material is not an
  // Invoked.
  ExpectMaterials({
      {kBanisher, {{kInvoked}, {kFusion, LOCATION_MZONE}}, true},
      {kBanisher, {{kInvoked}, {kFusion, LOCATION_GRAVE}}, false},
      {kBanisher, {{kInvoked}, {Plain{}, LOCATION_MZONE}}, false},
      {kBanisher, {{Plain{.type = TYPE_EFFECT}}, {kFusion, LOCATION_MZONE}}, false},
      {kBrawler, {{Plain{.code = kSpellcaster}}, {fire}}, true},
      {kBrawler, {{Plain{.code = kSpellcaster}}, {dark}}, false},
      {kThrottle, {{Plain{.code = kSpellcaster}}, {dark}}, true},
      {kThrottle, {{Plain{.code = kSpellcaster}}, {fire}}, false},
  });
}

TEST(Invoked, TheAllySummonsItselfBesideAnAleister) {
  // Where the Aleister is, how it lies there, and whether the Ally may then be summoned. POS_NONE
  // stands in the rows where the card is not on the field.
  struct Case {
    Location place;
    Position position;
    bool offered;
  };
  for (auto [place, position, offered] : {Case{LOCATION_MZONE, POS_FACEUP_ATTACK, true},
                                          {LOCATION_GRAVE, POS_NONE, true},
                                          {LOCATION_MZONE, POS_FACEDOWN_DEFENSE, false},
                                          {LOCATION_HAND, POS_NONE, false}}) {
    Board board;
    Card ally = board.Place(me, LOCATION_HAND, kAlly);
    board.Place(me, place, kAleister, {.position = position});
    EXPECT_EQ(board.CanActivate(ally, 0), offered) << place;
  }
  // The loop only asked whether the effect could be used; here it is carried out, so that its
  // limit can be tested.
  Board board;
  Card ally = board.Place(me, LOCATION_HAND, kAlly);
  board.Place(me, LOCATION_MZONE, kAleister);
  board.Activate(ally, 0).Resolve();
  EXPECT_TRUE(ally.IsLocation(LOCATION_MZONE));
  // The Aleister is still face-up on the field, so the condition holds. A different copy is
  // refused, which shows that the limit goes by name and not by card.
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kAlly), 0)) << "once per turn";
}

TEST(Invoked, TheAllySetsTheInvocationCardWhenSpecialSummoned) {
  Board board;
  Card ally = board.Place(me, LOCATION_HAND, kAlly);
  board.Place(me, LOCATION_GRAVE, kAleister);
  Card invocation = board.Place(me, LOCATION_DECK, CARD_INVOCATION);
  // Another card in the Deck that the offer below must leave out.
  board.Place(me, LOCATION_DECK, kAlly);
  // One statement covers two effects: the first summons the Ally from the hand, and that summon
  // sets off the trigger that takes the card from the Deck.
  board.Activate(ally, 0).Trigger(ally).Offering({invocation}).Choose({invocation}).Resolve();
  EXPECT_TRUE(ally.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(invocation.IsLocation(LOCATION_SZONE) && invocation.IsFacedown());
  EXPECT_TRUE(invocation.IsControler(me));
  Card copy = board.Place(me, LOCATION_HAND, kAlly);
  // Restocks the Deck, since the first Invocation card has left it. Without a card to Set, the
  // copy's silence would prove nothing about the limit.
  board.Place(me, LOCATION_DECK, CARD_INVOCATION);
  board.SummonByEffect(copy).NeverOffering(copy).Resolve();  // once per turn by name
  EXPECT_TRUE(copy.IsLocation(LOCATION_MZONE));

  // Needs its own Board because the Set has already been used this turn on the first one.
  Board declined;
  Card second = declined.Place(me, LOCATION_HAND, kAlly);
  declined.Place(me, LOCATION_GRAVE, kAleister);
  Card kept = declined.Place(me, LOCATION_DECK, CARD_INVOCATION);
  declined.Activate(second, 0).Decline(second).Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_DECK));
}

TEST(Invoked, TheAllySetsASpellThatNamesTheInvocationCardButNotATrap) {
  Board board;
  Card ally = board.Place(me, LOCATION_HAND, kAlly);
  board.Place(me, LOCATION_GRAVE, kAleister);
  Card spell = board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});
  Card trap = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP});
  board.Place(me, LOCATION_DECK, {.type = TYPE_SPELL});  // names nothing
  // Both cards get the same listed name, so only the card type can explain why the Trap is not
  // offered. The names have to be in place before the Ally's trigger looks through the Deck.
  for (Card naming : {spell, trap}) naming.GetMetatable().listed_names = {CARD_INVOCATION};
  board.Activate(ally, 0).Trigger(ally).Offering({spell}).Choose({spell}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_SZONE) && spell.IsFacedown());
}

// A Fusion Monster of mine with an effect that anyone can answer.
Card Fusion(Board& board, Player player, CardType type = TYPE_FUSION) {
  // The type is a parameter so that a test can build a Synchro Monster that is otherwise
  // identical, to show that the Ally ignores it.
  Card monster = board.Place(player, LOCATION_MZONE, {.type = type | TYPE_EFFECT, .level = 6});
  Quick(monster, LOCATION_MZONE).Does(action::Recover(100)).Register();
  return monster;
}

TEST(Invoked, TheAllyBanishesItselfToStopAnAnswerToAFusionMonster) {
  Board board;
  Card ally = board.Place(me, LOCATION_MZONE, kAlly);
  Card fusion = Fusion(board, me);
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
  // The chain is the Fusion Monster, then the Trap, then the Ally, and it resolves in reverse. The
  // Ally negates the Trap, so the opponent stays at 8000, while the Fusion Monster's own effect
  // still goes through and brings me to 8100.
  board.Activate(fusion).By(opponent).Respond(trap).By(me).Respond(ally, 2).Resolve();
  EXPECT_TRUE(ally.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(trap.IsLocation(LOCATION_REMOVED) && trap.IsFaceup());
  EXPECT_EQ(Duel::GetLP(opponent), 8000);
  EXPECT_EQ(Duel::GetLP(me), 8100);
  // Once per turn by name: a second copy does not answer again.
  Card second = board.Place(me, LOCATION_MZONE, kAlly);
  // A new Trap is needed because the first was banished. With no answer to it this time, the
  // opponent gains the 100.
  Card other = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
  board.Activate(fusion).By(opponent).Respond(other).NeverOffering(second).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
}

TEST(Invoked, TheAllyThatLeftTheFieldNegatesNothing) {
  Board board;
  Card ally = board.Place(me, LOCATION_MZONE, kAlly);
  Card fusion = Fusion(board, me);
  Card trap = board.PlaceQuick(opponent, TYPE_TRAP, action::Recover(100));
  // The Ally goes back to the hand after its effect is activated. It can no longer banish itself
  // when the effect resolves, so the negation fails too and the Trap gives its 100. The banishment
  // is thus part of the effect and not a cost paid in advance.
  board.Activate(fusion)
      .By(opponent)
      .Respond(trap)
      .By(me)
      .Respond(ally, 2)
      .Meanwhile([&] { Duel::SendtoHand(ally, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(ally.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
}

// The card whose effect it negates is banished only while it is still where it activated: sent
// to the hand, or banished and returned a new card, while the negation waits, it stays where it
// went, and its effect is negated all the same.
TEST(Invoked, TheAllyBanishesOnlyTheAnswerThatStayed) {
  // What happens to the Trap while the negation waits, and where it must be afterwards.
  struct Case {
    WhileItWaits meanwhile;
    Location ends_in;
  };
  for (Case row : {Case{kLeftAlone, LOCATION_REMOVED},
                   {kSentToTheHand, LOCATION_HAND},
                   {kBanishedAndReturned, LOCATION_SZONE}}) {
    SCOPED_TRACE(row.meanwhile.what);
    Board board;
    Card ally = board.Place(me, LOCATION_MZONE, kAlly);
    Card fusion = Fusion(board, me);
    // A Continuous Trap stays on the field after it is activated, so it can be found there, moved
    // away or returned to the same zone.
    Card trap = ContinuousTrapThatRecovers(board, opponent, 100);
    board.Activate(fusion)
        .By(opponent)
        .Respond(trap)
        .By(me)
        .Respond(ally, 2)
        .Meanwhile([&] { row.meanwhile.befalls(trap); })
        .Resolve();
    // This and the life point check hold for every row: the Ally pays and the effect is negated
    // wherever the Trap went. Only the Trap's final place varies.
    EXPECT_TRUE(ally.IsLocation(LOCATION_REMOVED));
    EXPECT_EQ(Duel::GetLP(opponent), 8000);
    EXPECT_TRUE(trap.IsLocation(row.ends_in));
  }
}

// Not an activation that starts a chain, nor one that answers another kind of monster, nor its
// own player's.
TEST(Invoked, TheAllyAnswersOnlyTheOpponentRespondingToAFusionMonster) {
  // Each value breaks one condition: there is no Fusion Monster to answer, the monster answered is
  // of another kind, or the answer is mine.
  enum Kind { kFirst, kNotFusion, kOwn };
  for (Kind kind : {kFirst, kNotFusion, kOwn}) {
    Board board;
    Card ally = board.Place(me, LOCATION_MZONE, kAlly);
    Card answer = board.PlaceQuick(kind == kOwn ? me : opponent, TYPE_TRAP, action::Recover(100));
    // The Trap starts the chain itself, so no monster is placed at all.
    if (kind == kFirst) {
      board.Activate(answer).NeverOffering(ally).Resolve();
      continue;
    }
    // In the kOwn case this is a real Fusion Monster, which leaves the Trap's controller as the
    // only reason for the Ally to keep out.
    Card monster = Fusion(board, me, kind == kNotFusion ? TYPE_SYNCHRO : TYPE_FUSION);
    board.Activate(monster).Respond(answer).NeverOffering(ally).Resolve();
  }
}

TEST(Invoked, TheBanisherTakesTheOpponentsMonstersOfTheTargetsAttributes) {
  Board board;
  Card banisher = board.Place(me, LOCATION_MZONE, kBanisher);
  // The Attribute is set because it decides which of the opponent's monsters go along with this
  // target.
  Card buried =
      board.Place(me, LOCATION_GRAVE,
                  {.type = TYPE_EFFECT, .setcodes = {SET_INVOKED}, .attribute = ATTRIBUTE_FIRE});
  Card fire = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE});
  Card water = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_WATER});
  // Shares the target's Attribute but is face-down, so it must be left alone.
  Card hidden = board.Place(opponent, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE},
                            {.position = POS_FACEDOWN_DEFENSE});
  // An Invoked monster in the wrong Graveyard: targets come from my side only, so it is missing
  // from the offer.
  board.Place(opponent, LOCATION_GRAVE, kInvoked);
  board.Activate(banisher).Offering({banisher, buried}).Choose({buried}).Resolve();
  EXPECT_TRUE(buried.IsLocation(LOCATION_REMOVED) && fire.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(water.IsLocation(LOCATION_MZONE) && hidden.IsLocation(LOCATION_MZONE));
  // The Banisher is still on the field and was a legal target before, so the refusal comes from
  // the limit and not from a lack of targets.
  EXPECT_FALSE(board.CanActivate(banisher)) << "once per turn";
}

// On the field it has every Attribute, so targeting itself sweeps every face-up monster; a target
// turned face-down goes alone.
TEST(Invoked, TheBanisherTargetingItselfSweepsUnlessItIsTurnedFaceDown) {
  for (bool turned : {false, true}) {
    Board board;
    Card banisher = board.Place(me, LOCATION_MZONE, kBanisher);
    Group theirs;
    // Five different Attributes, one for each Main Monster Zone. No single ordinary Attribute
    // could match them all.
    for (Attribute attribute :
         {ATTRIBUTE_LIGHT, ATTRIBUTE_EARTH, ATTRIBUTE_WATER, ATTRIBUTE_FIRE, ATTRIBUTE_WIND}) {
      theirs.AddCard(board.Place(opponent, LOCATION_MZONE, {.attribute = attribute}));
    }
    Play play = board.Activate(banisher).Choose({banisher});
    if (turned) {
      // Turned over after being targeted and before the effect resolves. Its Attributes are read
      // only then, and a face-down card shows none, so the five monsters stay.
      play.Meanwhile([&] { Duel::ChangePosition(banisher, POS_FACEDOWN_DEFENSE); }).Resolve();
    } else {
      play.Resolve();
    }
    EXPECT_TRUE(banisher.IsLocation(LOCATION_REMOVED));
    for (Card c : theirs) EXPECT_EQ(c.IsLocation(LOCATION_REMOVED), !turned);
  }
}

TEST(Invoked, TheBanisherLeavesTheExtraDeckOnlyByFusionSummon) {
  Board board;
  Card extra = board.Place(me, LOCATION_EXTRA, kBanisher);
  Card buried = board.Place(me, LOCATION_GRAVE, kBanisher);
  // The revive limit is lifted for both cards, since it would by itself stop a Fusion Monster that
  // was never properly summoned. What remains is the Banisher's own condition, which holds in the
  // Extra Deck and not in the Graveyard.
  board.SummonByEffect(extra, {.ignore_revive_limit = true}).Resolve();
  board.SummonByEffect(buried, {.ignore_revive_limit = true}).Resolve();
  EXPECT_TRUE(extra.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(buried.IsLocation(LOCATION_MZONE));
}

TEST(Invoked, TheBrawlerGainsForEachOpposingCardAndPiercesEveryMonster) {
  Board board;
  Card brawler = board.Place(me, LOCATION_MZONE, kBrawler);
  Card first =
      board.Place(opponent, LOCATION_MZONE, {.defense = 1000}, {.position = POS_FACEUP_DEFENSE});
  Card second =
      board.Place(opponent, LOCATION_MZONE, {.defense = 1000}, {.position = POS_FACEUP_DEFENSE});
  board.Place(opponent, LOCATION_MZONE, {.defense = 1000}, {.position = POS_FACEUP_DEFENSE});
  board.Fill(opponent, LOCATION_SZONE, 2, {.type = TYPE_SPELL | TYPE_CONTINUOUS},
             {.position = POS_FACEUP});
  // My own card, which must add nothing to the attack.
  board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS}, {.position = POS_FACEUP});
  // The opponent has three monsters and two Spells, and each gives 200: 5 x 200 = 1000.
  EXPECT_EQ(brawler.GetAttack(), 2100 + 1000);
  board.Attack(brawler, first).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - (3100 - 1000));
  // A second attack in the same turn, at another monster.
  board.Attack(brawler, second).Resolve();
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
  // The first defender is gone, so four cards remain and the attack is 2100 + 800 = 2900. Against
  // 1000 defense that pierces for 1900, on top of the 2100 from the first attack.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 2100 - 1900) << "one card fewer";
}

TEST(Invoked, TheThrottleAllowsEachPlayerOneMonsterEffectATurn) {
  Board board;
  board.Place(me, LOCATION_MZONE, kThrottle);
  Card mine = board.PlaceQuick(me, TYPE_MONSTER, action::Recover(100));
  Card other = board.PlaceQuick(me, TYPE_MONSTER, action::Recover(100));
  Card theirs = board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100));
  board.Activate(mine).Resolve();
  EXPECT_FALSE(board.CanActivate(other));
  EXPECT_TRUE(board.CanActivate(theirs));
  // Only monster effects are limited, so a Trap of mine can still be used after my one activation.
  EXPECT_TRUE(board.CanActivate(board.PlaceQuick(me, TYPE_TRAP, action::Recover(100))));
  board.Activate(theirs).Resolve();
  // The opponent's allowance is separate: it was untouched by my activation above and is used up
  // by the opponent's own.
  EXPECT_FALSE(board.CanActivate(board.PlaceQuick(opponent, TYPE_MONSTER, action::Recover(100))));
  // Ending two turns brings play back to me, and the monster refused earlier may now use its
  // effect.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(other));
}

TEST(Invoked, TheThrottleLetsOnlyTheFirstAttackerAttack) {
  Board board;
  board.Place(me, LOCATION_MZONE, kThrottle);
  Card first = board.Place(me, LOCATION_MZONE);
  Card second = board.Place(me, LOCATION_MZONE);
  // The first attack is what binds the others, so it must resolve before the second monster is
  // asked about.
  board.Attack(first).Resolve();
  EXPECT_FALSE(board.CanAttack(second));
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanAttack(board.Place(opponent, LOCATION_MZONE))) << "a new turn";
}

TEST(Invoked, TheThrottleBindsTheOpponentsAttackersToo) {
  Board board({.turn_player = opponent});
  // In Defense Position and my only monster, so it can be attacked below.
  board.Place(me, LOCATION_MZONE, kThrottle, {.position = POS_FACEUP_DEFENSE});
  Card first = board.Place(opponent, LOCATION_MZONE, {.attack = 100});
  Card second = board.Place(opponent, LOCATION_MZONE);
  board.Attack(first, Duel::GetFieldCard(me, LOCATION_MZONE, 0)).Resolve();
  EXPECT_FALSE(board.CanAttack(second));
}

// The Ally's Set from the Deck is declared for no player: here the Ally is the opponent's.
TEST(Invoked, TheAllysSetIsDeclaredForNoPlayer) {
  // The opponent takes the turn so that the Ally can be played from the opponent's hand.
  Board board({.turn_player = opponent});
  Card ally = board.Place(opponent, LOCATION_HAND, kAlly);
  board.Place(opponent, LOCATION_GRAVE, kAleister);
  board.Place(opponent, LOCATION_DECK, CARD_INVOCATION);
  // The summon resolves first and its trigger then starts a new chain, which is why the Set is
  // looked up at link 1.
  board.Activate(ally, 0)
      .Trigger(ally)
      .Inspect([] { ExpectDeclaredFrom(1, CATEGORY_SET, 1, PLAYER_0, LOCATION_DECK); })
      .Resolve();
}

}  // namespace
