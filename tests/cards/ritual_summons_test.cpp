/*
 * Plays out Ritual Summons on a simulated duel board, one rule or card at a time, and checks where
 * the cards end up. A test places its cards first, since what can be activated or offered depends
 * on what is already there. It then scripts a Play as a chain of expected prompts and answers,
 * runs it with Resolve, and reads the result through the Card handles it kept. Refusals are
 * checked with CanActivate, often on a board that lacks one single thing, which is then added. The
 * tests at the end share a fixture whose board is ready for a summon with an exact total.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

// Only the attribute is set, so a card made from this differs from a bare Place by being Wind and
// nothing else.
constexpr Plain kWind = {.attribute = ATTRIBUTE_WIND};

// It summons any Ritual Monster from the hand.
Card PlaceRitualSpell(Board& board) {
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_RITUAL});
  // Tributes may exceed the monster's Level under this procedure: further down, one Level 12
  // Tribute pays for a Level 8 monster.
  Ritual::AddProcGreater(spell);
  return spell;
}

// Hands back the Play unresolved, so that each caller can add the prompts it expects before
// calling Resolve.
Play Bounce(Board& board, Card card) { return board.SendToHand(me, card); }

TEST(RitualSummons, NamedSpellsAskForTheirMonsterAndTheirTotal) {
  struct Case {
    Passcode spell, monster;
    std::vector<int> levels;
    int level;  // of the summoned monster; 0 when the summon is refused
  };
  // The totals show each spell's rule. For 23965037, 2 is too little for Level 3 and 4 is enough;
  // 27383110 refuses 4 + 3 = 7 for Level 6 but takes 4 + 2. In the last row the total of 6 would
  // suit the Level 6 monster, so the refusal comes from the monster not being the one the spell
  // names.
  const Case cases[] = {{23965037, 99414168, {2}, 0},    {23965037, 99414168, {4}, 3},
                        {27383110, 44665365, {4, 3}, 0}, {27383110, 44665365, {4, 2}, 6},
                        {17888577, 34072799, {4, 1}, 0}, {17888577, 34072799, {4, 5}, 9},
                        {23965037, 34072799, {6}, 0},    {27383110, 34072799, {6}, 0},
                        {17888577, 44665365, {6}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.spell << " for " << c.monster);
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, c.spell);
    Card monster = board.Place(me, LOCATION_HAND, c.monster);
    Group tributes;
    for (int level : c.levels) tributes.AddCard(board.Place(me, LOCATION_HAND, {.level = level}));
    // A mismatch ends the test here, because activating a spell the board refuses would make the
    // rest of the row meaningless.
    ASSERT_EQ(board.CanActivate(spell), c.level != 0);
    if (c.level == 0) continue;
    // After its summon 27383110 has a trigger of its own to offer, which has to be declined; the
    // other two spells go straight to Resolve.
    Play play = board.Activate(spell).Choose(tributes);
    (c.spell == 27383110 ? play.Decline(spell) : play).Resolve();
    EXPECT_TRUE(monster.IsRitualSummoned());
    EXPECT_EQ(monster.GetLevel(), c.level);
  }
}

TEST(RitualSummons, PlainRitualMonstersMustBeRitualSummonedFirst) {
  for (Passcode code : {26932788, 30208479, 30243636}) {
    Board board;
    Card monster = board.Place(me, LOCATION_HAND, code);
    Group tributes = board.Fill(me, LOCATION_MZONE, 2);
    EXPECT_FALSE(board.CanSummon(monster));
    // The attempt runs inside an effect and must summon 0 cards. The monster therefore stays in
    // the hand, where the Ritual Spell on the next line needs it.
    board.Do(me, [&](const Call&) { EXPECT_EQ(Duel::SpecialSummon(monster, me), 0); }).Resolve();
    board.Activate(PlaceRitualSpell(board)).Choose(tributes).Resolve();
    EXPECT_TRUE(monster.IsRitualSummoned());
  }
}

TEST(RitualSummons, TheGraveyardRitualBanishesAnExactTotalForOneTurn) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 12157563);
  Card monster = board.Place(me, LOCATION_GRAVE, {.type = TYPE_RITUAL, .level = 6});
  Card four = board.Place(me, LOCATION_GRAVE, {.level = 4});
  board.Place(me, LOCATION_GRAVE, {.level = 3});
  // With this card 4 + 2 would make exactly 6, but it lies on the field. In the Graveyard there is
  // only 4 + 3 = 7, so the refusal shows both that the field does not count and that a total above
  // the Level is not accepted. Nor can the Level 6 monster pay for itself.
  board.Place(me, LOCATION_MZONE, {.level = 2});
  EXPECT_FALSE(board.CanActivate(spell));
  Card two = board.Place(me, LOCATION_GRAVE, {.level = 2});
  // The Graveyard now holds an exact 4 + 2, so only this effect on the player can cause the next
  // refusal. It must be reset before the spell is activated.
  Effect closed = board.Affect(me, CARD_SPIRIT_ELIMINATION);
  EXPECT_FALSE(board.CanActivate(spell));
  closed.Reset();
  board.Activate(spell).Choose({four, two}).Resolve();
  EXPECT_TRUE(monster.IsRitualSummoned() && four.IsLocation(LOCATION_REMOVED));
  board.EndTurn().Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_GRAVE));
}

// A Level 1 beside many Level 2s can go into no total of 12; six of the Level 2s make it up.
TEST(RitualSummons, TheGraveyardRitualFindsAnExactTotalAmongManyAlike) {
  for (int count : {32, 36}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 12157563);
    Card monster = board.Place(me, LOCATION_GRAVE, {.type = TYPE_RITUAL, .level = 12});
    board.Place(me, LOCATION_GRAVE, {.level = 1});
    Group twos = board.Fill(me, LOCATION_GRAVE, count, {.level = 2});
    Group six;
    for (int i = 0; i < 6; ++i) six.AddCard(twos[i]);
    // The offer must hold the Level 2s alone: taking the Level 1 would leave 11, which no number
    // of 2s can make.
    board.Activate(spell).Choose(monster).Offering(twos).Choose(six).Resolve();
    EXPECT_TRUE(monster.IsRitualSummoned()) << count;
    EXPECT_TRUE(twos[0].IsLocation(LOCATION_REMOVED)) << count;
  }
}

TEST(RitualSummons, GraveyardTributesServeOnceEvenAfterTheSpellWasActivated) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 12157563);
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_RITUAL, .level = 1});
  Card tribute = board.Place(me, LOCATION_GRAVE, {.level = 1});
  // The spell is first used up as a normal activation, so that its effect in the Graveyard is then
  // tried in the same turn.
  board.Activate(spell).Choose(tribute).Resolve();

  Card first = PlaceRitualSpell(board), second = PlaceRitualSpell(board);
  Card monster = board.Place(me, LOCATION_HAND, {.type = TYPE_RITUAL, .level = 8});
  Group buried = board.Fill(me, LOCATION_GRAVE, 2, {.type = TYPE_RITUAL, .level = 12});
  board.Place(me, LOCATION_GRAVE, {.level = 12});
  // Level 12 cards already lie in the Graveyard, yet they cannot be Tributes until the spell's
  // Graveyard effect has resolved.
  EXPECT_FALSE(board.CanActivate(first));
  board.Activate(spell).Resolve();
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_GRAVE, 12157563)));
  // The third Level 12 card in the Graveyard is missing from the offer because it is not a Ritual
  // Monster.
  board.Activate(first)
      .Choose(monster)
      .Offering({buried[0], buried[1]})
      .Choose(buried[0])
      .Resolve();
  EXPECT_TRUE(monster.IsRitualSummoned() && buried[0].IsLocation(LOCATION_REMOVED));
  // The summoned monsters of Level 1 and 8 add up to only 9, so a Level 12 needs help from the
  // Graveyard. buried[1] is still there, and the refusal shows that the permission was spent by
  // the first summon.
  board.Place(me, LOCATION_HAND, {.type = TYPE_RITUAL, .level = 12});
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(RitualSummons, TheFieldSummonsFromTheDeckWithSpiritsAndTokens) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, 15306543);
  Card monster = board.Place(me, LOCATION_DECK,
                             {.type = TYPE_RITUAL, .attribute = ATTRIBUTE_WIND, .level = 7});
  board.Place(me, LOCATION_DECK, {.type = TYPE_RITUAL, .level = 4});
  Card spirit = board.Place(me, LOCATION_MZONE, {.type = TYPE_SPIRIT});
  // Neither this Spirit in the hand nor the ordinary monster on the field can stand in for the
  // second Tribute; the field stays refused until the token arrives.
  board.Place(me, LOCATION_HAND, {.type = TYPE_SPIRIT});
  board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(field));
  Card token = board.Place(me, LOCATION_MZONE, TOKEN_SHINOBIRD);
  board.Activate(field).Choose({spirit, token}).Resolve();
  EXPECT_TRUE(monster.IsRitualSummoned());
  // Even a Level 1 Wind monster in the Deck and a fresh Spirit on the field do not open a second
  // activation in the same turn.
  board.Place(me, LOCATION_DECK, {.type = TYPE_RITUAL, .attribute = ATTRIBUTE_WIND, .level = 1});
  board.Place(me, LOCATION_MZONE, {.type = TYPE_SPIRIT});
  EXPECT_FALSE(board.CanActivate(field));
}

TEST(RitualSummons, TheFieldAnswersYourFaceUpWindMonstersTwiceATurn) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, 15306543);
  // Nothing can be recovered or Set yet, so a Wind monster leaving gets no answer. The three cards
  // placed next give both options something to work on.
  Bounce(board, board.Place(me, LOCATION_MZONE, kWind)).NeverOffering(field).Resolve();
  Card spirit = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPIRIT});
  Card ritual = board.Place(me, LOCATION_REMOVED, {.type = TYPE_SPELL | TYPE_RITUAL});
  Card trap = board.Place(me, LOCATION_DECK, {.alias = 20417688, .type = TYPE_TRAP});
  // Each of these fails one condition: not Wind, not yours, or not face-up.
  for (Card other : {board.Place(me, LOCATION_MZONE), board.Place(opponent, LOCATION_MZONE, kWind),
                     board.Place(me, LOCATION_MZONE, kWind, {.position = POS_FACEDOWN_DEFENSE})}) {
    Bounce(board, other).NeverOffering(field).Resolve();
  }
  Group winds = board.Fill(me, LOCATION_MZONE, 3, kWind);
  Bounce(board, winds[0])
      .Trigger(field)
      .Option(0)
      .Offering({spirit, ritual})
      .Choose(ritual)
      .Resolve();
  EXPECT_TRUE(ritual.IsLocation(LOCATION_HAND));
  Bounce(board, winds[1]).Trigger(field).Option(1).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_SZONE) && trap.IsFacedown());
  // The Spirit is still in the Graveyard to be recovered, so the silence comes from the two
  // answers already given this turn.
  Bounce(board, winds[2]).NeverOffering(field).Resolve();
}

TEST(RitualSummons, TheFieldKeepsTwoChoicesInOneChainApart) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, 15306543);
  Card spirit = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPIRIT});
  Card trap = board.Place(me, LOCATION_DECK, {.alias = 20417688, .type = TYPE_TRAP});
  Group winds = board.Fill(me, LOCATION_MZONE, 2, kWind);
  // Each monster leaves in a call of its own, with a break between them, so that the field
  // triggers twice in one chain instead of once for both.
  auto one_by_one = [&](const Call&) {
    for (Card wind : winds) {
      Duel::BreakEffect();
      Duel::SendtoHand(wind, REASON_EFFECT);
    }
  };
  // The later link resolves first. If the links shared one stored option, one of the two results
  // checked below would be missing.
  board.Do(me, one_by_one).Trigger(field).Option(0).Trigger(field).Option(1).Resolve();
  EXPECT_TRUE(spirit.IsLocation(LOCATION_HAND) && trap.IsLocation(LOCATION_SZONE));
}

TEST(RitualSummons, TheSpentSpellSendsAKindredRitualMonsterFromTheDeck) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, 17888577);
  Card target = board.Place(me, LOCATION_MZONE, {.type = TYPE_RITUAL});
  board.Place(me, LOCATION_DECK);
  // This monster differs from the target in both attribute and race. The two added after the
  // refusal each change only one of them, and one match is enough to be offered.
  board.Place(me, LOCATION_DECK,
              {.type = TYPE_RITUAL, .attribute = ATTRIBUTE_FIRE, .race = RACE_FISH});
  EXPECT_FALSE(board.CanActivate(spell));
  Card by_race = board.Place(me, LOCATION_DECK, {.type = TYPE_RITUAL, .attribute = ATTRIBUTE_FIRE});
  Card by_attribute = board.Place(me, LOCATION_DECK, {.type = TYPE_RITUAL, .race = RACE_FISH});
  Card copy = board.Place(me, LOCATION_GRAVE, 17888577);
  board.Activate(spell).Choose(target).Offering({by_race, by_attribute}).Choose(by_race).Resolve();
  EXPECT_TRUE(by_race.IsLocation(LOCATION_GRAVE) && spell.IsLocation(LOCATION_REMOVED));
  // The target is still on the field and by_attribute still in the Deck, so the copy is refused
  // because the effect was already used this turn.
  EXPECT_FALSE(board.CanActivate(copy));
}

TEST(RitualSummons, TheSpentSpellSendsNothingForATargetTurnedFaceDown) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, 17888577);
  Card target = board.Place(me, LOCATION_MZONE, {.type = TYPE_RITUAL});
  Card kindred = board.Place(me, LOCATION_DECK, {.type = TYPE_RITUAL});
  board.Activate(spell)
      .Meanwhile([&] { Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(kindred.IsLocation(LOCATION_DECK));
}

TEST(RitualSummons, ThePendulumSummonsItselfThenServesAsAWholeTribute) {
  Board board;
  Card pendulum = board.Place(me, LOCATION_HAND, 18988396);
  Card spell = PlaceRitualSpell(board);
  Card large = board.Place(me, LOCATION_HAND, {.type = TYPE_RITUAL, .level = 10});
  Card tribute = board.Place(me, LOCATION_MZONE, {.level = 1});
  Card searched = board.Place(me, LOCATION_DECK, {.type = TYPE_RITUAL});
  // The plain activation only puts the card in the Pendulum Zone; effect 0 is then used from
  // there.
  board.Activate(pendulum).Resolve();
  board.Activate(pendulum, 0).Choose(tribute).Resolve();
  EXPECT_TRUE(pendulum.IsRitualSummoned());
  // The first destruction does not remove it, which also keeps it on the field as the Tribute for
  // the next summon.
  board.Destroy(opponent, pendulum).Resolve();
  EXPECT_TRUE(pendulum.IsLocation(LOCATION_MZONE));
  board.Activate(spell).Choose(pendulum).Trigger(pendulum).Resolve();
  EXPECT_TRUE(large.IsRitualSummoned() && searched.IsLocation(LOCATION_HAND));
}

TEST(RitualSummons, ThePendulumThatFoundNoTributeIsDoneForTheTurn) {
  Board board;
  Card pendulum = board.Place(me, LOCATION_HAND, 18988396);
  Card tribute = board.Place(me, LOCATION_MZONE, {.level = 1});
  board.Activate(pendulum).Resolve();
  board.Activate(pendulum, 0)
      .Meanwhile([&] { Duel::SendtoGrave(tribute, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(pendulum.IsLocation(LOCATION_PZONE));
  // With a new Tribute in place, the refusal can only come from the earlier use, which counts
  // although it summoned nothing.
  board.Place(me, LOCATION_MZONE, {.level = 1});
  EXPECT_FALSE(board.CanActivate(pendulum, 0));
}

TEST(RitualSummons, ThePendulumTributedForARitualSearchesWhenAskedOnceATurn) {
  Board board;
  Group pendulums;
  for (int i = 0; i < 3; ++i) pendulums.AddCard(board.Place(me, LOCATION_MZONE, 18988396));
  Card searched = board.Place(me, LOCATION_DECK, {.type = TYPE_RITUAL});
  // Stays in the Deck so that the third round still has something to find; otherwise the missing
  // offer there would prove nothing.
  Card left = board.Place(me, LOCATION_DECK, {.type = TYPE_RITUAL});
  Card large;
  // Each call places a new monster and a new spell and points large at the new monster, so the
  // checks after a round speak of that round's summon. The monster goes down first, as the spell
  // needs one to be activated.
  auto ritual = [&] {
    large = board.Place(me, LOCATION_HAND, {.type = TYPE_RITUAL, .level = 10});
    return board.Activate(PlaceRitualSpell(board));
  };
  // Declining does not use up the search: the next Pendulum is still offered it in the same turn.
  ritual().Choose(pendulums[0]).Decline(pendulums[0]).Resolve();
  EXPECT_TRUE(large.IsRitualSummoned() && searched.IsLocation(LOCATION_DECK));
  ritual().Choose(pendulums[1]).Trigger(pendulums[1]).Choose(searched).Resolve();
  EXPECT_TRUE(large.IsRitualSummoned() && searched.IsLocation(LOCATION_HAND));
  // The monster found in the second round is now in the hand as well, so this summon first asks
  // which of the two to take.
  ritual().Choose(large).Choose(pendulums[2]).NeverOffering(pendulums[2]).Resolve();
  EXPECT_TRUE(large.IsRitualSummoned() && left.IsLocation(LOCATION_DECK));
}

TEST(RitualSummons, ThePendulumIsNoWholeTributeInTheHandAndSearchesOnlyForARitual) {
  Board board;
  Card pendulum = board.Place(me, LOCATION_HAND, 18988396);
  Card spell = board.Place(me, LOCATION_HAND, 23965037);
  // The table in the first test gives this monster Level 3, and the Pendulum in the hand does not
  // cover even that.
  board.Place(me, LOCATION_HAND, 99414168);
  board.Place(me, LOCATION_DECK, {.type = TYPE_RITUAL});
  EXPECT_FALSE(board.CanActivate(spell));
  // A Ritual Monster waits in the Deck, so the search stays away only because this Tribute was not
  // for a Ritual Summon.
  board.Tribute(me, pendulum).NeverOffering(pendulum).Resolve();
}

// What is added to the hand at resolution is declared for no player, whoever uses the card: here
// its user is the opponent.
TEST(RitualSummons, TheAdditionsAreDeclaredForNoPlayer) {
  {
    SCOPED_TRACE("the Field Spell's recovery");
    Board board({.turn_player = opponent});
    Card field = board.Place(opponent, LOCATION_FZONE, 15306543);
    board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_SPIRIT});
    Card wind = board.Place(opponent, LOCATION_MZONE, kWind);
    // Bounce acts for me, so the opponent's move is spelled out here.
    board.SendToHand(opponent, wind)
        .Trigger(field)
        .Option(0)
        .Inspect([] {
          // Both places are declared although the only card to recover lies in the Graveyard.
          ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_GRAVE | LOCATION_REMOVED);
        })
        .Resolve();
  }
  {
    SCOPED_TRACE("the Pendulum's search");
    Board board({.turn_player = opponent});
    Card pendulum = board.Place(opponent, LOCATION_MZONE, 18988396);
    board.Place(opponent, LOCATION_DECK, {.type = TYPE_RITUAL});
    board.Place(opponent, LOCATION_HAND, {.type = TYPE_RITUAL, .level = 10});
    // Built by hand because PlaceRitualSpell always places its card for me.
    Card spell = board.Place(opponent, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_RITUAL});
    Ritual::AddProcGreater(spell);
    board.Activate(spell)
        .Choose(pendulum)
        .Trigger(pendulum)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
}

// GoogleTest builds a new fixture for each test, so no board carries over. Members are initialized
// in the order they are declared, and board has to stay first because the others are placed on it.
// The two Level 3 Tributes make the exact 6 that the spell demands.
struct ExactSix : testing::Test {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 27383110);
  Card monster = board.Place(me, LOCATION_HAND, 44665365);
  Group tributes = board.Fill(me, LOCATION_MZONE, 2, {.level = 3});
};

TEST_F(ExactSix, ReturnsATributeOnceTheChainHasEnded) {
  // Was never a Tribute, so it must be absent from the offer below; the copy likewise must not
  // trigger for a summon made by another card.
  board.Place(me, LOCATION_GRAVE);
  Card copy = board.Place(me, LOCATION_GRAVE, 27383110);
  board.Activate(spell)
      .Choose(tributes)
      .NeverOffering(copy)
      .Trigger(spell)
      .Offering({tributes[0], tributes[1]})
      .Choose(tributes[0])
      .Resolve();
  EXPECT_TRUE(tributes[0].IsLocation(LOCATION_HAND) && board.WasShown(tributes[0], opponent));
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
}

TEST_F(ExactSix, ReturnsNothingWhenItReachesTheGraveyardLater) {
  // Banishing the spell while its link waits does not stop the summon, but it keeps the spell from
  // reaching the Graveyard with this chain. Sending it there afterwards no longer brings the
  // trigger.
  board.Activate(spell)
      .Meanwhile([&] { Duel::Remove(spell, POS_FACEUP, REASON_EFFECT); })
      .Choose(tributes)
      .Resolve();
  EXPECT_TRUE(monster.IsRitualSummoned());
  board.SendToGrave(me, spell).NeverOffering(spell).Resolve();
}

// As the Tributes reach the Graveyard, one is banished and comes back at once, still in the chain.
TEST_F(ExactSix, ATributeThatLeftTheGraveyardAndCameBackIsNoLongerOne) {
  Card away = tributes[0];
  // The limit lets this run once, although two cards are tributed.
  DuelWatcher(board.Place(me, LOCATION_SZONE), EVENT_RELEASE)
      .SetCountLimit(1)
      .SetOperation([away](const Call&) {
        Duel::Remove(away, POS_FACEUP, REASON_EFFECT);
        Duel::SendtoGrave(away, REASON_EFFECT | REASON_RETURN);
      })
      .RegisterFor(me);
  board.Activate(spell)
      .Choose(tributes)
      .Trigger(spell)
      .Offering({tributes[1]})
      .Choose(tributes[1])
      .Resolve();
  // It is in the Graveyard like the other Tribute, so it was left out for having moved, not for
  // where it is.
  EXPECT_TRUE(away.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(tributes[1].IsLocation(LOCATION_HAND));
}

// The Ritual monster banished and summoned back before the return is made no longer has those
// Tributes for materials; they are still the Tributes of the summon, and one of them comes back.
TEST_F(ExactSix, TheTributesStayThoseOfTheSummonOnceTheMonsterMovedOn) {
  // The event is a custom one numbered with the spell's passcode, and it moves the monster before
  // the return is made.
  BanishesAndSummonsBackOn(board.Place(me, LOCATION_MZONE), EVENT_CUSTOM + 27383110, monster);
  board.Activate(spell)
      .Choose(tributes)
      .Trigger(spell)
      .Offering({tributes[0], tributes[1]})
      .Choose(tributes[0])
      .Resolve();
  // Confirms the premise first: the monster is back with no materials, so the return below cannot
  // have relied on them.
  ASSERT_TRUE(monster.IsOnField() && monster.GetMaterial().empty());
  EXPECT_TRUE(tributes[0].IsLocation(LOCATION_HAND));
}

TEST_F(ExactSix, StillWorksAfterAnotherCardAppliedItsActivation) {
  Effect activation = spell.GetActivateEffect();
  // Runs the spell's operation under another card's effect while the spell itself stays in the
  // hand. The label object is set before the operation is called, so the effect already carries
  // the spell's activation when it runs.
  auto apply = [&](const Call& call) {
    call.e.SetLabelObject(activation);
    activation.GetOperation()(call);
  };
  board.Do(me, apply).Choose(tributes).Resolve();
  board.Place(me, LOCATION_HAND, 44665365);
  // The Level 6 monster from the borrowed summon is now the exact Tribute for the second one, and
  // the trigger then returns it to the hand. The spell's own use is thus unharmed by the earlier
  // borrowing.
  board.Activate(spell).Choose(monster).Trigger(spell).Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_HAND));
}

}  // namespace
